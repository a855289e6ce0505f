#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "engine/core/singleton.h"

namespace pitchmoor {

using UtcTime = std::chrono::sys_seconds;
using LocalTime = std::chrono::local_seconds;

/// The wall clock and the tick count: the device's, or virtual ones that move with the frames.
class Clock : public Singleton<Clock> {
public:
    struct Virtual {
        LocalTime start;
        std::chrono::seconds utcOffset{0};
        int startTicks = 0;
    };

    explicit Clock(std::optional<Virtual> virtualClock) : _virtual(virtualClock) {}

    static UtcTime UtcNow();
    static LocalTime LocalNow();
    static std::int64_t UnixNow() { return UtcNow().time_since_epoch().count(); }
    /// Milliseconds since some start; wraps around.
    static int TickCount();

    /// Moves a virtual clock without running frames.
    static void Skip(std::chrono::seconds duration);

private:
    std::optional<Virtual> _virtual;
};

}  // namespace pitchmoor
