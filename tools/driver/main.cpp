/*
 * Reads the options, sets up a game on a virtual clock and then either makes random moves or
 * answers commands from standard input until it ends. A command that fails with a runtime error is
 * answered in JSON and the loop goes on, whereas an exception that reaches main ends the program
 * with status 1.
 */
#include <cstdio>
#include <ctime>
#include <iostream>

#include <CLI/CLI.hpp>

#include "driver/commands.h"
#include "driver/driver.h"
#include "driver/monkey.h"
#include "engine/io/resources.h"

namespace {

using namespace pitchmoor;

LocalTime ParseTime(const std::string& text) {
    std::tm time{};
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &time);
    // Text left over after the seconds is refused as well as text that does not match.
    if (!end || *end) throw DriverError("--now takes a time such as 2026-01-05T12:00:00.");
    // timegm takes the fields as they stand, so the machine's time zone does not shift the result.
    return LocalTime(std::chrono::seconds(timegm(&time)));
}

std::pair<int, int> ParseSize(const std::string& text) {
    constexpr int kLargest = 8192;
    int width = 0;
    int height = 0;
    // Fields that cannot be read stay 0 and fail the check below: "540" alone leaves the height at
    // 0. At most five digits are read for a number, so it cannot overflow an int.
    std::sscanf(text.c_str(), "%5dx%5d", &width, &height);
    if (std::min(width, height) < 1 || std::max(width, height) > kLargest) {
        throw DriverError("--size takes a size in pixels such as 540x960.");
    }
    return {width, height};
}

}  // namespace

int main(int argc, char** argv) try {
    EngineOptions options{.assetFolder = Resources::DefaultFolder()};
    std::string now = "2026-01-05T12:00:00";
    std::string size = "540x960";
    int monkeyMoves = 0;

    CLI::App commandLine("Plays Pitchmoor without a display: one command a line in, one line of JSON out.");
    commandLine.add_option("--data-dir", options.dataFolder, "The game's data folder")->required();
    commandLine.add_option("--assets", options.assetFolder, "The game's asset folder");
    commandLine.add_option("--seed", options.seed, "Seeds the random numbers and the tick count");
    commandLine.add_option("--now", now, "The wall clock at the start")->capture_default_str();
    commandLine.add_option("--locale", options.locale, "The device's locale")->capture_default_str();
    commandLine.add_option("--size", size, "The size of screenshots")->capture_default_str();
    commandLine.add_option("--open-link", options.launchLink, "Starts as if opened by this link");
    commandLine.add_option("--monkey", monkeyMoves, "Makes this many random moves instead of reading commands");
    commandLine.add_flag("--developer", options.developer, "Adds the cheat panel and the screenshot keys");
    // Returns from main by itself after --help or a wrong option.
    CLI11_PARSE(commandLine, argc, argv);

    constexpr unsigned kTicksPerSeed = 1'000'003;
    // Multiplied as unsigned, where overflow wraps instead of being undefined. Neighbouring seeds
    // start 1,000,003 ticks apart: seed 3 gives 3,000,009.
    options.virtualClock = {.start = ParseTime(now),
                            .startTicks = static_cast<int>(static_cast<unsigned>(options.seed) * kTicksPerSeed)};
    if (monkeyMoves > 0) {
        for (const auto& [screen, moves] : Monkey(options).Run(monkeyMoves)) fmt::print("{:>8} {}\n", moves, screen);
        return 0;
    }
    const auto [width, height] = ParseSize(size);
    Driver driver(options, width, height);
    // std::endl flushes, so a program that waits for the answer before sending its next command is
    // not left hanging.
    for (std::string line; std::getline(std::cin, line);) std::cout << RunCommand(driver, line) << std::endl;
    return 0;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "pitchmoor-drive: %s\n", failure.what());
    return 1;
}
