/*
 * Keeps the tallies of match, tie and shoot-out and decides when the shoot-out is over.
 */
#include "match/match_score.h"

#include <algorithm>

namespace pitchmoor {

void MatchScore::AddGoal(Side side) {
    ++Of(side).goals;
    ++Of(side).aggregate;
}

void MatchScore::RegisterPenalty(Side side, bool scored) {
    ++Of(side).penaltyShotsTaken;
    if (scored) ++Of(side).penaltyGoals;
}

bool MatchScore::IsPenaltyShootoutDecided(bool suddenDeath) const {
    // Both sides must have had the same number of kicks, so the second one can always answer.
    if (suddenDeath) return home.penaltyShotsTaken == away.penaltyShotsTaken && home.penaltyGoals != away.penaltyGoals;

    const auto bestPossible = [](const Tally& side) {
        // Goals so far plus regulation kicks left. At 3-0 after three kicks each, the away side
        // can reach only 0 + 5 - 3 = 2, and it is over.
        return side.penaltyGoals + kRegulationKicks - side.penaltyShotsTaken;
    };
    return bestPossible(away) < home.penaltyGoals || bestPossible(home) < away.penaltyGoals;
}

void MatchScore::FinalizePenaltyShootout() {
    wonOnPenalties = true;
    // Equal penalty goals would credit the away side, so callers settle the difference first.
    AddGoal(home.penaltyGoals > away.penaltyGoals ? Side::Home : Side::Away);
}

void MatchScore::ForcePenaltyWinner(Side side) {
    Tally& winner = Of(side);
    Tally& loser = side == Side::Home ? away : home;
    // 0-0 becomes 5-4 and 7-7 becomes 7-4.
    winner.penaltyGoals = std::max(winner.penaltyGoals, kRegulationKicks);
    loser.penaltyGoals = std::min(loser.penaltyGoals, kRegulationKicks - 1);
}

}  // namespace pitchmoor
