#pragma once

#include <map>
#include <string>
#include <vector>

namespace pitchmoor {

class ClubDefinitionSO;

/// Clubs in an order that matters, none of them missing.
using ClubList = std::vector<const ClubDefinitionSO*>;
using ClubListsByTournamentId = std::map<std::string, ClubList, std::less<>>;

}  // namespace pitchmoor
