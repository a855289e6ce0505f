#pragma once

#include "world/reference/tournament_database.h"

/// What the browser lists at each of its levels.
namespace pitchmoor {

/// Those with an enabled league, by name.
NationList GetNationsWithLeagues(const TournamentDatabaseSO& database);
/// Continental and world competitions, by name.
TournamentList GetInternationalTournaments(const TournamentDatabaseSO& database);
/// Leagues from the top, then cups.
TournamentList GetTournamentsOfNation(const TournamentDatabaseSO& database, int nationId);
/// Who takes part this season, as far as that is known, by name.
ClubList GetTournamentClubs(const TournamentDatabaseSO& database, const TournamentDefinitionSO& tournament);

}  // namespace pitchmoor
