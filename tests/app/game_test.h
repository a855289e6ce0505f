#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "driver/creation_bot.h"
#include "driver/driver.h"
#include "engine/io/preferences.h"
#include "engine/text/localization.h"
#include "support/sandbox.h"

namespace pitchmoor {

/// Plays the whole game by taps. A logged error or a missing term fails the test.
class GameTest : public testing::Test, protected Sandbox {
protected:
    ~GameTest() override {
        Quit();
        for (const std::string& error : errors) ADD_FAILURE() << "Logged error: " << error;
    }

    /// Starts the game on the sandbox's data folder, after quitting the one that runs.
    void Start() {
        Quit();
        game.emplace(options, windowSize.x, windowSize.y);
    }

    /// Starts the game without tutorials, creates a career and goes to the player's hub.
    void StartCareer() {
        Start();
        Preferences::SetInt("QUIT_TUTORIAL", 1);
        CreateCareer(*game);
        Taps({"menu_player"});
    }

    /// Taps each as soon as it can be tapped.
    void Taps(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) game->TapWhenReady(name);
    }

    /// The notice that slides in from the top; empty when none shows.
    std::string Notice() {
        const std::vector<SeenWidget> seen = game->See();
        const auto toast = std::ranges::find(seen, "toast", &SeenWidget::name);
        return toast == seen.end() ? "" : toast->text;
    }

    void Quit() {
        if (!game) return;
        for (const std::string& term : Localization::GetMissingTerms()) ADD_FAILURE() << "Missing term: " << term;
        game.reset();
    }

    std::optional<Driver> game;
    /// In pixels, for the next start.
    struct {
        int x = 540;
        int y = 960;
    } windowSize;
};

}  // namespace pitchmoor
