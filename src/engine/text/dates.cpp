/*
 * Writes dates as fixed-width text and reads them back. Parsing checks the pattern, cuts the
 * numbers out at fixed positions and leaves ranges and calendar to MakeUtcTime; bad input gives
 * nullopt. Local times take the same way and are relabelled without a time zone shift.
 */
#include "engine/text/dates.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/text/strings.h"

namespace pitchmoor {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;

/// In the pattern "0" stands for any digit.
bool Matches(std::string_view text, std::string_view pattern) {
    // Lengths must agree too, so "2026-1-5" does not fit "0000-00-00".
    return std::ranges::equal(text, pattern, [](char c, char p) { return p == '0' ? c >= '0' && c <= '9' : c == p; });
}

int NumberAt(std::string_view text, std::size_t start, std::size_t length) {
    // The call to value() relies on Matches having found digits here.
    return ParseInt(text.substr(start, length)).value();
}

std::string FormatDate(chrono::year_month_day date, std::string_view separator) {
    return fmt::format("{0:04}{3}{1:02}{3}{2:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), separator);
}

}  // namespace

std::string FormatDateTime(LocalTime time) {
    // Rounds down also before 1970, so the time of day is not negative: 23:00 on 1969-12-31 stays
    // on that day.
    const auto day = chrono::floor<chrono::days>(time);
    const chrono::hh_mm_ss clock(time - day);
    return fmt::format("{} {:02}:{:02}:{:02}", FormatDate(chrono::year_month_day(day), "-"), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count());
}

std::optional<LocalTime> ParseDateTime(std::string_view text) {
    if (!Matches(text, "0000-00-00 00:00:00") && !Matches(text, "0000-00-00T00:00:00")) return std::nullopt;
    const auto time = MakeUtcTime(NumberAt(text, 0, 4), NumberAt(text, 5, 2), NumberAt(text, 8, 2),
                                  NumberAt(text, 11, 2), NumberAt(text, 14, 2), NumberAt(text, 17, 2));
    return time ? std::optional(LocalTime(time->time_since_epoch())) : std::nullopt;
}

std::string FormatDay(UtcTime time) {
    return FormatDate(chrono::floor<chrono::days>(time), "");
}

std::optional<chrono::sys_days> ParseDay(std::string_view text) {
    if (!Matches(text, "00000000")) return std::nullopt;
    const auto time = MakeUtcTime(NumberAt(text, 0, 4), NumberAt(text, 4, 2), NumberAt(text, 6, 2), 0, 0, 0);
    return time ? std::optional(chrono::floor<chrono::days>(*time)) : std::nullopt;
}

std::optional<UtcTime> MakeUtcTime(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
    // Ranges come first, because chrono may store a month such as 257 as a different, valid one.
    if (!within(year, 1, kLastYear) || !within(month, 1, 12) || !within(day, 1, 31)) return std::nullopt;
    if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;

    const auto date = chrono::year(year) / month / day;
    // Refuses days that the month lacks, such as 2026-02-30, which passes the check up to 31.
    if (!date.ok()) return std::nullopt;
    return chrono::sys_days(date) + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
}

}  // namespace pitchmoor
