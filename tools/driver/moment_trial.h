#pragma once

#include <array>
#include <optional>

#include "driver/moment_bot.h"
#include "match/pitch/ingame_events.h"

namespace pitchmoor {

/// Many moments in a row, outside any match, to see how the pitch plays.
struct MomentTrial {
    struct Result {
        MomentCounts moments;
        /// By situation: left, right, centre, penalty.
        std::array<MomentCounts, 4> situations;
        double longestSeconds = 0;
        int throughTheFrame = 0;
        /// The share of frames in which the user or the ball lay under a control.
        double hiddenFrames = 0;
        /// Moments whose first frame had the user or the ball under a control.
        int hiddenStarts = 0;
        /// The median time from the first frame until a defender first touched the ball; none when in most moments
        /// none did.
        std::optional<double> reachSeconds;
    };

    int count = 0;
    /// Of the user and his club-mates.
    int attributes = 50;
    int opposition = 50;
    bool penalties = false;
    bool advanced = false;
    bool standsStill = false;
    MomentSkill skill;

    Result Run(Driver& driver) const;

    /// Gives the career these ratings and shows the pitch. `SetUpMoment` then starts a moment on it.
    void Prepare() const;
    IngameSituation SetUpMoment(int number) const;
};

}  // namespace pitchmoor
