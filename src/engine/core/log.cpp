/*
 * Counts errors and hands the line to the sink, or prints it to standard error when there is no
 * sink or no `Log` yet.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace pitchmoor {

void Log::Write(LogLevel level, std::string_view message) {
    if (Instance && level == LogLevel::Error) ++Instance->_errorCount;
    if (Instance && Instance->_sink) return Instance->_sink(level, message);

    constexpr const char* kLevelNames[] = {"info", "warning", "error"};
    std::fputs(fmt::format("[{}] {}\n", kLevelNames[static_cast<int>(level)], message).c_str(), stderr);
}

}  // namespace pitchmoor
