#pragma once

#include "competitions/time_point.h"

namespace pitchmoor {

/// Where the career's clock stands. `TimeController` implements it; without one it is the start of season 1.
class IClockPosition {
public:
    virtual int GetCurrentSeason() const = 0;
    virtual TimePoint GetCurrentTimePoint() const = 0;

protected:
    ~IClockPosition() = default;
};

/// Whether the national team's fixtures are the user's too. `GameManager` implements it.
class INationalTeamSelection {
public:
    virtual bool IsSelectedForNationalTeam() const = 0;
    /// The rating by which the selectors judge him; 0 without a career.
    virtual int GetNationalTeamRating() const = 0;

protected:
    ~INationalTeamSelection() = default;
};

}  // namespace pitchmoor
