#pragma once

#include <compare>

#include "world/reference/tournament_enums.h"

namespace pitchmoor {

/// A moment of the season. The weekend of a week comes before its midweek.
struct TimePoint {
    int week = 0;
    CalendarSlotType slot = CalendarSlotType::Weekend;

    /// Its number among the season's time points, from 0.
    int Order() const { return week * 2 + static_cast<int>(slot); }
    static TimePoint FromOrder(int order) { return {order / 2, static_cast<CalendarSlotType>(order % 2)}; }

    auto operator<=>(const TimePoint&) const = default;
};

}  // namespace pitchmoor
