#pragma once

#include <optional>

#include "world/reference/definitions_fwd.h"

namespace pitchmoor {

class SeasonScheduleState;

struct PlayoffParticipants {
    /// By seed, then league tier, then final position.
    ClubList clubs;
    int latestSourceWeek = -1;
};

/// The clubs that the feeding leagues send into a play-off; none until all those leagues are final.
std::optional<PlayoffParticipants> TryGetDeferredPlayoffParticipants(const TournamentDatabaseSO& database,
                                                                     const SeasonScheduleState& seasonSchedule,
                                                                     const TournamentDefinitionSO& playoff,
                                                                     const LeagueList& feeders);

}  // namespace pitchmoor
