#pragma once

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "competitions/club_lists.h"

namespace pitchmoor {

class ScheduledFixtureState;
class ScheduleRoundState;
class TournamentScheduleState;

struct TieResult {
    int winnerClubId = -1;
    int loserClubId = -1;
};

/// The final table of every group by its number; none while any group is unfinished.
std::optional<std::map<int, ClubList>> TryGetCompletedGroupStandings(const TournamentDatabaseSO& database,
                                                                     const TournamentScheduleState& tournament);

/// A league's final table; for a cup the winner, the runner-up and then the others by how far they got.
/// None until the tournament is decided. Clubs that never reached the knockout rounds have no placing.
std::optional<ClubList> TryGetTournamentPlacings(const TournamentDatabaseSO& database,
                                                 const TournamentScheduleState& tournament);

/// The named knockout rounds that have fixtures, in calendar order.
std::vector<const ScheduleRoundState*> GetKnockoutPlacementRounds(const TournamentScheduleState& tournament);
/// The decided ties of one stage, in round and fixture order. A leg whose other leg is unplayed is judged alone.
std::vector<TieResult> GetStageTieResults(std::span<const ScheduleRoundState* const> stageRounds);

/// True when `left` is played no later than `right`.
bool IsFixtureEarlier(const ScheduledFixtureState& left, const ScheduledFixtureState& right);

}  // namespace pitchmoor
