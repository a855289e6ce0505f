/*
 * Chooses venues greedily in one pass: each fixture is weighed against the tally of earlier ones,
 * swapped if that is cheaper, then counted. Later choices depend on earlier ones, so the order of
 * the rounds matters.
 */
#include "competitions/generation/venue_balance.h"

#include <algorithm>
#include <cstdlib>

namespace pitchmoor {
namespace {

constexpr int kSecondInARowPenalty = 3;
constexpr int kLongerRunPenalty = 11;

}  // namespace

int VenueBalance::EvaluateVenuePenalty(int clubId, bool atHome) const {
    const auto entry = _tally.find(clubId);
    // A club without games starts from zeros, so either venue costs it 1.
    const VenueBalanceState state = entry == _tally.end() ? VenueBalanceState() : entry->second;
    const int direction = atHome ? 1 : -1;
    const int imbalance = std::abs(state.HomeCount - state.AwayCount + direction);
    // Positive only if this game would extend the current run. At 2 home, 1 away and a streak of
    // 1, home costs 2 + 3 = 5 and away 0.
    const int run = state.Streak * direction;
    if (run <= 0) return imbalance;
    return imbalance + (run == 1 ? kSecondInARowPenalty : kLongerRunPenalty);
}

int VenueBalance::EvaluateFixturePenalty(int homeClubId, int awayClubId) const {
    return EvaluateVenuePenalty(homeClubId, /*atHome=*/true) + EvaluateVenuePenalty(awayClubId, /*atHome=*/false);
}

void VenueBalance::ApplyVenueResult(int clubId, bool atHome) {
    VenueBalanceState& state = _tally[clubId];
    ++(atHome ? state.HomeCount : state.AwayCount);
    // Clamping drops a run of the other kind: a home game turns -3 into 1, but 2 into 3.
    state.Streak = atHome ? std::max(state.Streak, 0) + 1 : std::min(state.Streak, 0) - 1;
}

void BalanceHomeAwayAcrossRounds(std::span<ScheduleRoundState> rounds) {
    std::vector<ScheduleRoundState*> ordered;
    for (auto& round : rounds) ordered.push_back(&round);
    // Sorting pointers leaves the caller's rounds in place.
    std::ranges::stable_sort(
        ordered, {}, [](const auto* round) { return std::pair(round->GetTimePoint(), round->GetRoundNumber()); });

    VenueBalance balance;
    for (auto* round : ordered) {
        for (auto& fixture : round->GetFixtures()) {
            if (!fixture.HasKnownParticipants()) continue;
            const int home = fixture.GetHomeClubId();
            const int away = fixture.GetAwayClubId();
            // On a tie the venue stays as it is.
            if (balance.EvaluateFixturePenalty(away, home) < balance.EvaluateFixturePenalty(home, away))
                fixture.SwapHomeAway();
            balance.ApplyVenueResult(fixture.GetHomeClubId(), /*atHome=*/true);
            balance.ApplyVenueResult(fixture.GetAwayClubId(), /*atHome=*/false);
        }
    }
}

}  // namespace pitchmoor
