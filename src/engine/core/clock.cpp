/*
 * Tells the time from the system or, with a virtual clock, from the frame count. Virtual UTC is
 * derived from local time, but the system's local time from UTC.
 */
#include "engine/core/clock.h"

#include <ctime>

#include "engine/core/time.h"

namespace pitchmoor {

using namespace std::chrono;

UtcTime Clock::UtcNow() {
    if (const auto& clock = Instance->_virtual) return UtcTime(LocalNow().time_since_epoch() - clock->utcOffset);
    return floor<seconds>(system_clock::now());
}

LocalTime Clock::LocalNow() {
    if (const auto& clock = Instance->_virtual) return clock->start + seconds(Time::Frame() / Time::kStepsPerSecond);

    const std::time_t now = UnixNow();
    std::tm local{};
    localtime_r(&now, &local);
    return LocalTime(seconds(now + local.tm_gmtoff));
}

int Clock::TickCount() {
    if (const auto& clock = Instance->_virtual) {
        // Multiplied before dividing to keep the milliseconds: at 60 steps per second, frame 30
        // adds 500.
        return static_cast<int>(clock->startTicks + Time::Frame() * 1000 / Time::kStepsPerSecond);
    }
    return static_cast<int>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void Clock::Skip(seconds duration) {
    // Moves both wall times; the tick count stays.
    if (Instance->_virtual) Instance->_virtual->start += duration;
}

}  // namespace pitchmoor
