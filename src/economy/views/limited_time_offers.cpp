/*
 * Alternates between an open countdown and a sold-out cover by comparing two randomly drawn end
 * times with the local clock. When the countdown runs out, one update draws the end of the cover
 * and the next a new end of the countdown; the cover shows while both lie ahead.
 */
#include "economy/views/limited_time_offers.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/canvas/text.h"
#include "engine/core/node.h"
#include "engine/core/random.h"

namespace pitchmoor {
namespace {

struct MinuteRange {
    float least;
    float most;
};

constexpr MinuteRange kWindow{4, 10};
constexpr MinuteRange kSoldOut{10, 30};

LocalTime DrawEnd(MinuteRange range) {
    // The range is in minutes and the result in whole seconds: 4.51 minutes are 270.6 seconds and
    // become 271.
    const std::chrono::duration<float, std::chrono::minutes::period> length(Random::Range(range.least, range.most));
    return Clock::LocalNow() + std::chrono::round<std::chrono::seconds>(length);
}

}  // namespace

std::string FormatClockTime(std::chrono::seconds time) {
    return FormatHoursLeft(std::max(time, std::chrono::seconds(0)) % std::chrono::days(1));
}

std::string FormatHoursLeft(std::chrono::seconds time) {
    // Clamped because hh_mm_ss splits the absolute value: a time 5 seconds past would otherwise
    // read 00:00:05.
    const std::chrono::hh_mm_ss parts(std::max(time, std::chrono::seconds(0)));
    return fmt::format("{:02}:{:02}:{:02}", parts.hours().count(), parts.minutes().count(), parts.seconds().count());
}

void LimitedTimeOffers::OnStart() {
    _timeEnding = DrawEnd(kWindow);
    _soldOutOverlay.SetActive(false);
}

void LimitedTimeOffers::Update() {
    const LocalTime now = Clock::LocalNow();
    const bool soldOut = _timeEnding >= now && _timeUntilEnable >= now;
    _soldOutOverlay.SetActive(soldOut);
    _offerTimerText.SetShown(!soldOut);
    _offerTimerText.SetText(FormatClockTime(_timeEnding - now));

    if (_timeEnding >= now) return;
    if (_timeUntilEnable < now) {
        _timeUntilEnable = DrawEnd(kSoldOut);
    } else {
        // The countdown goes on under the cover and is redrawn whenever it runs out there. Once
        // the cover lifts, only the rest of it remains: a cover that ends at 12:20 over a
        // countdown to 12:24 leaves 4 minutes.
        _timeEnding = DrawEnd(kWindow);
    }
}

}  // namespace pitchmoor
