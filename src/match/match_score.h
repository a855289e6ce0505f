#pragma once

namespace pitchmoor {

enum class Side { Home, Away };

/// The goals of a match, of the tie that it belongs to, and of its shoot-out.
struct MatchScore {
    static constexpr int kRegulationKicks = 5;

    struct Tally {
        int goals = 0;
        /// With those of a played first leg.
        int aggregate = 0;
        int penaltyGoals = 0;
        int penaltyShotsTaken = 0;
    };

    Tally home;
    Tally away;
    bool wonOnPenalties = false;

    Tally& Of(Side side) { return side == Side::Home ? home : away; }
    void AddGoal(Side side);
    bool IsTieLevel() const { return home.aggregate == away.aggregate; }

    // The shoot-out
    void RegisterPenalty(Side side, bool scored);
    bool IsPenaltyShootoutDecided(bool suddenDeath) const;
    /// The winner is credited with one goal.
    void FinalizePenaltyShootout();
    /// Makes the penalty goals say that this side has won.
    void ForcePenaltyWinner(Side side);
};

}  // namespace pitchmoor
