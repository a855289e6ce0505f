#pragma once

#include <compare>

#include "world/reference/tournament_enums.h"

namespace pitchmoor {

/// A moment of the season. The weekend of a week comes before its midweek.
struct TimePoint {
    int week = 0;
    CalendarSlotType slot = CalendarSlotType::Weekend;

    auto operator<=>(const TimePoint&) const = default;
};

}  // namespace pitchmoor
