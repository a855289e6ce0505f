/*
 * Finds a free week for a new round and moves the round there. The clubs are checked together, so
 * a single busy club moves the whole round.
 */
#include "competitions/generation/schedule_placement_service.h"

#include <algorithm>

namespace pitchmoor {
namespace {

// `clubIds` are looked up in each fixture of the rounds at exactly this time point; rounds at
// other times are passed over.
bool AnyPlaysAt(TimePoint time, const std::vector<int>& clubIds, const TournamentScheduleState& tournament) {
    for (const auto& round : tournament.GetRounds()) {
        if (round.GetTimePoint() != time) continue;
        for (const auto& fixture : round.GetFixtures()) {
            if (std::ranges::any_of(clubIds, [&](int clubId) { return fixture.Involves(clubId); })) return true;
        }
    }
    return false;
}

}  // namespace

void SchedulePlacementService::PlaceRound(const TournamentScheduleState& tournament, ScheduleRoundState& round,
                                          const std::vector<int>& clubIds, const SeasonScheduleState& seasonSchedule) {
    // The round must not be in `tournament` yet, or its own fixtures would block the week it asks
    // for.
    UpdateRoundWeek(round, FindNextAvailableWeekForRound(tournament, round.GetTimePoint(), clubIds, seasonSchedule));
}

int SchedulePlacementService::FindNextAvailableWeekForRound(const TournamentScheduleState& tournament,
                                                            TimePoint requested, const std::vector<int>& clubIds,
                                                            const SeasonScheduleState& seasonSchedule) {
    // Only the few tournaments in which these clubs play can be in the way.
    std::vector<const TournamentScheduleState*> rivals{&tournament};
    for (const int clubId : clubIds) {
        for (const auto* rival : seasonSchedule.GetTournamentsOfClub(clubId)) {
            // Clubs often share a tournament; listing it once avoids scanning it again for every
            // club.
            if (std::ranges::find(rivals, rival) == rivals.end()) rivals.push_back(rival);
        }
    }
    TimePoint time = requested;
    // Only the week advances, with no upper limit: if the clubs are busy in weeks 10 and 11, a
    // request for 10 gives 12.
    while (std::ranges::any_of(rivals, [&](const auto* rival) { return AnyPlaysAt(time, clubIds, *rival); }))
        ++time.week;
    return time.week;
}

}  // namespace pitchmoor
