#pragma once

#include <optional>
#include <string>

#include "competitions/playable_fixture_context.h"
#include "engine/core/routine.h"

namespace pitchmoor {

/// The overlay whose calendar strip follows the clock through an advance. It is found while hidden too.
class ICalendarOverlay {
public:
    virtual void ConfigureCalendar(TimePoint now, int playerClubId, int playerNationalityId,
                                   const std::optional<PlayableFixtureContext>& targetFixture) = 0;
    /// Ends when the overlay is shown.
    virtual Routine ShowAsync(std::string text) = 0;
    virtual Routine AnimateCalendarAdvanceAsync(TimePoint target) = 0;
    virtual void HideImmediate() = 0;

protected:
    ~ICalendarOverlay() = default;
};

/// The season's award ceremonies, for which the clock stops. They are found while hidden too.
class IAwardCeremonies {
public:
    virtual bool ShouldStopAutoAdvanceForWeek(int week) const = 0;
    /// May be called more than once for a week.
    virtual void TryHandleCeremoniesForWeek(int season, int week) = 0;
    /// One shows or is about to.
    virtual bool IsCeremonyUnderWay() const = 0;

protected:
    ~IAwardCeremonies() = default;
};

}  // namespace pitchmoor
