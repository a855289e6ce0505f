#pragma once

#include <map>
#include <string>

#include "world/reference/definitions_fwd.h"

namespace pitchmoor {

using ClubListsByTournamentId = std::map<std::string, ClubList, std::less<>>;

}  // namespace pitchmoor
