#pragma once

#include <string>
#include <vector>

namespace pitchmoor {

struct NationDefinitionSO;
struct ClubDefinitionSO;
struct TournamentDefinitionSO;
struct LeagueTournamentDefinitionSO;
struct KnockoutTournamentDefinitionSO;
struct GroupKnockoutTournamentDefinitionSO;
struct GroupTournamentDefinitionSO;
class TournamentDatabaseSO;

// Definitions are filled in once, by the loader or a test. The game sees them as const and compares them by address.
// A single reference may be null; a list never holds one.
using NationList = std::vector<const NationDefinitionSO*>;
using ClubList = std::vector<const ClubDefinitionSO*>;
using TournamentList = std::vector<const TournamentDefinitionSO*>;
using LeagueList = std::vector<const LeagueTournamentDefinitionSO*>;

/// Empty for valid data.
using ValidationMessages = std::vector<std::string>;

}  // namespace pitchmoor
