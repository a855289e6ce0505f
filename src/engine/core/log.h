/*
 * Formats a message and passes it with its level to `Write`, which finds the current log through
 * the singleton. The format string is checked against the argument types when compiling.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/singleton.h"

namespace pitchmoor {

// The values index the table of names in `Write`, so a new level needs its name at the same
// position.
enum class LogLevel { Info, Warning, Error };

/// The game's log. Lines go to the sink, or to standard error without one.
class Log : public Singleton<Log> {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    explicit Log(Sink sink) : _sink(std::move(sink)) {}

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    static void Write(LogLevel level, std::string_view message);

    // Needs a live `Log`, unlike `Write`, which tests for one.
    static int ErrorCount() { return Instance->_errorCount; }

private:
    Sink _sink;
    // Raised before the sink is called, so a sink that reads it finds the current error counted.
    int _errorCount = 0;
};

}  // namespace pitchmoor
