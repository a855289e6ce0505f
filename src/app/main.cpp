/*
 * Starts the program: sets default options, lets the command line replace some of them, then
 * builds the game and runs it in a window until that closes.
 */
#include <cstdio>
#include <random>

#include <CLI/CLI.hpp>

#include "app/game.h"
#include "app/window_loop.h"
#include "engine/graphics/display.h"
#include "engine/io/resources.h"
#include "engine/platform/application.h"

// The `try` spans the whole body, so a `std::exception` from start-up or play ends as one line on
// stderr and exit code 1.
int main(int argc, char** argv) try {
    using namespace pitchmoor;

    EngineOptions options{.assetFolder = Resources::DefaultFolder(),
                          .dataFolder = DefaultDataFolder(),
                          .locale = DetectDeviceLocale(),
                          .seed = std::random_device()(),
                          .openUrl = OpenInBrowser,
                          .playsSound = true};

    CLI::App commandLine("Pitchmoor, a football career game.");
    // Options are bound to the fields themselves, so one that is not given keeps its default from
    // above.
    commandLine.add_option("--data-dir", options.dataFolder, "Where the career and the preferences are kept");
    commandLine.add_option("--assets", options.assetFolder, "The game's asset folder");
    commandLine.add_option("--open-link", options.launchLink, "Starts as if opened by this link");
    commandLine.add_flag("--developer", options.developer, "Adds the cheat panel and the screenshot keys");
    commandLine.set_version_flag("--version", Application::GetVersion());
    // The macro returns from `main` after a parse error, `--help` or `--version`, before any game
    // is built.
    CLI11_PARSE(commandLine, argc, argv);

    Game game(options);
    RunInWindow(game, *Display::OpenWindow("Pitchmoor"));
    return 0;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "pitchmoor: %s\n", failure.what());
    return 1;
}
