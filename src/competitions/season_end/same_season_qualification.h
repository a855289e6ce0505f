#pragma once

#include "competitions/club_lists.h"

namespace pitchmoor {

class SeasonScheduleState;

/// Rebuilds the lists of clubs that finished competitions send on into others of the same season.
void RefreshCurrentSeasonTournamentQualifications(const TournamentDatabaseSO& database,
                                                  const SeasonScheduleState& schedule,
                                                  ClubListsByTournamentId& qualifiedClubs);

}  // namespace pitchmoor
