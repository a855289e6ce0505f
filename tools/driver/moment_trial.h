#pragma once

#include "driver/moment_bot.h"

namespace pitchmoor {

/// Many moments in a row, outside any match, to see how the pitch plays.
struct MomentTrial {
    struct Result {
        MomentCounts moments;
        double longestSeconds = 0;
        int throughTheFrame = 0;
    };

    int count = 0;
    /// Of the user and his club-mates.
    int attributes = 50;
    int opposition = 50;
    bool penalties = false;
    bool advanced = false;
    bool standsStill = false;

    Result Run(Driver& driver) const;

    /// Gives the career these ratings and shows the pitch. `SetUpMoment` then starts a moment on it.
    void Prepare() const;
    void SetUpMoment(int number) const;
};

}  // namespace pitchmoor
