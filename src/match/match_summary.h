#pragma once

#include <optional>

namespace pitchmoor {

class PlayableFixtureContext;

/// What the user did in the match that has just ended, and what it earned him.
struct MatchSummary {
    int minutes = 0;
    int goals = 0;
    int assists = 0;
    /// None when he did not play.
    std::optional<float> rating;

    /// Those that earned their bonus: a simulated goal or assist earns none, his kick in a shoot-out does.
    int goalsPaid = 0;
    int assistsPaid = 0;

    /// The week's salary, which the step on after the match pays; none for a later match of the same week.
    int salary = 0;
    int goalBonus = 0;
    int assistBonus = 0;

    /// Good until the clock moves on.
    static MatchSummary Of(const PlayableFixtureContext& context);

    /// What the match paid.
    int GetTotalPay() const;
};

}  // namespace pitchmoor
