#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/clock.h"

/// Dates as they are stored. The forms are the same in every locale, so changing the device's loses nothing.
namespace pitchmoor {

/// The first moment of the year 1, which stands for "never".
constexpr LocalTime kMinLocalTime = std::chrono::local_days(std::chrono::year(1) / 1 / 1);

/// "2026-01-05 12:00:00"
std::string FormatDateTime(LocalTime time);
/// Also takes a "T" between date and time.
std::optional<LocalTime> ParseDateTime(std::string_view text);

/// "20260105"
std::string FormatDay(UtcTime time);
std::optional<std::chrono::sys_days> ParseDay(std::string_view text);

/// None unless the values name a moment in the years 1 to 9999.
std::optional<UtcTime> MakeUtcTime(int year, int month, int day, int hour, int minute, int second);

}  // namespace pitchmoor
