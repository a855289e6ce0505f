#pragma once

namespace pitchmoor {

class SeasonScheduleState;
class TournamentDatabaseSO;

/// Logs who won each competition of the season; warns when the database or the schedule is missing.
void LogSeasonTournamentWinners(const TournamentDatabaseSO* database, const SeasonScheduleState* schedule);

}  // namespace pitchmoor
