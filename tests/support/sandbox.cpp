/*
 * Gives each test a temporary folder of its own, points the engine's options at it and sorts log
 * messages by level into lists.
 */
#include "support/sandbox.h"

#include <cstdlib>
#include <filesystem>

#include "engine/io/resources.h"

namespace pitchmoor {

Sandbox::Sandbox() : _folder(std::filesystem::temp_directory_path() / "pitchmoor-XXXXXX") {
    using namespace std::chrono;
    // `mkdtemp` replaces the six X in place, so `_folder` then holds the real name.
    if (!mkdtemp(_folder.data())) throw DataError("Cannot create " + _folder);

    options.assetFolder = Resources::DefaultFolder();
    options.dataFolder = _folder;
    options.virtualClock = Clock::Virtual{.start = local_days(2026y / January / 5) + 12h};
    options.logSink = [this](LogLevel level, std::string_view message) {
        (level == LogLevel::Error ? errors : level == LogLevel::Warning ? warnings : infos).emplace_back(message);
    };
}

Sandbox::~Sandbox() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code error;
    std::filesystem::remove_all(_folder, error);
}

}  // namespace pitchmoor
