#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/io/files.h"

namespace pitchmoor {

/// Everything that the engine takes from the outside world.
struct EngineOptions {
    std::string assetFolder;
    std::string dataFolder;
    /// The device's locale, such as "en_US".
    std::string locale = "en_US";
    std::string launchLink;
    std::int64_t seed = 1;
    /// None means the device's own clock.
    std::optional<Clock::Virtual> virtualClock;
    Log::Sink logSink;
    /// Shows a link outside the game, as `OpenInBrowser` does. Without it links are only logged.
    std::function<void(const std::string& url)> openUrl;
    /// Without it no sound device is opened; clips take their time all the same.
    bool playsSound = false;
    /// Asks the game for its developer tools.
    bool developer = false;
    /// Makes operations on the data folder fail from the start, as on a device that refuses them.
    Files::FaultInjector fileFaults;
};

/// Owns the engine's facilities (`Log`, `Time`, `Random`, `Files`, `Scene` and so on), whose static functions work for
/// as long as it lives. There is one at a time.
class Engine {
public:
    /// Throws `DataError` when a folder cannot be used.
    explicit Engine(const EngineOptions& options);
    ~Engine();

    /// Runs one frame of `Time::kStep` seconds.
    void Step();

private:
    struct Facilities;

    std::unique_ptr<Facilities> _facilities;
};

}  // namespace pitchmoor
