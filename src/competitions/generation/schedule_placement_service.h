#pragma once

#include <vector>

#include "competitions/season_schedule_state.h"

namespace pitchmoor {

/// Keeps a club from playing twice at one time point, by moving a new round to a later week of the same slot.
/// Undecided sides block nothing. The tournament is the one being built, which is not yet in the season.
class SchedulePlacementService {
public:
    static void PlaceRound(const TournamentScheduleState& tournament, ScheduleRoundState& round,
                           const std::vector<int>& clubIds, const SeasonScheduleState& seasonSchedule);
    /// The first week from the requested one in which none of the clubs plays at that slot.
    static int FindNextAvailableWeekForRound(const TournamentScheduleState& tournament, TimePoint requested,
                                             const std::vector<int>& clubIds,
                                             const SeasonScheduleState& seasonSchedule);
    static void UpdateRoundWeek(ScheduleRoundState& round, int week) { round.AddWeeks(week - round.GetWeek()); }
};

}  // namespace pitchmoor
