/*
 * Drives the game with random taps, keys, drags, texts and waits, to see whether it fails. Moves
 * go one at a time through a driver that is now and then replaced, and after each one come checks
 * for newly logged errors and for past fixtures left unplayed. A driver error ends the run,
 * reported with the move's number and the screen it began on.
 */
#include "driver/monkey.h"

#include <algorithm>

#include "career/game_manager.h"
#include "career/time_controller.h"
#include "competitions/schedule_generator_v2.h"
#include "engine/canvas/canvas.h"
#include "engine/core/log.h"

namespace pitchmoor {
namespace {

constexpr int kMovesPerRestart = 400;
constexpr int kLongestWaitSeconds = 120;
constexpr const char* kKeys[] = {"Escape", "Space", "W", "Return", "Backspace", "Left", "Up"};
constexpr const char* kTexts[] = {"Ana", "de la Cruz", " ", "<b>", "Ørjan", "{0}%s"};
/// Tapped more often than the rest, so that the career moves on.
constexpr std::string_view kOnward[] = {"advance", "continue", "simulate", "skip", "next", "menu_player"};

}  // namespace

Monkey::Visits Monkey::Run(int moves) {
    Restart();
    Visits visits;
    for (int move = 1; move <= moves; ++move) {
        const std::string screen = _driver->GetScreen();
        ++visits[screen];
        try {
            if (Roll(kMovesPerRestart) == 0) Restart();
            const int errors = Log::ErrorCount();
            Move();
            if (Log::ErrorCount() > errors) throw DriverError("An error was logged.");
            CheckMatchdays();
        } catch (const DriverError& failure) {
            throw DriverError(fmt::format("Move {} on {}: {}", move, screen, failure.what()));
        }
    }
    return visits;
}

void Monkey::Move() {
    switch (Roll(12)) {
        case 0: {
            // Drawn on its own line, because C++ leaves open the order in which a call's arguments
            // are evaluated, and the same rolls could otherwise give different drags.
            const Vec2 from = RandomPoint();
            return _driver->Drag(from, RandomPoint());
        }
        case 1: return _driver->Key(kKeys[Roll(std::size(kKeys))]);
        case 2: return Canvas::Instance->GetFocus() ? _driver->Type(kTexts[Roll(std::size(kTexts))]) : _driver->Step();
        case 3: return _driver->Stick(Vec2{Roll(3) - 1, Roll(3) - 1});
        case 4:
        case 5: return _driver->Wait(Roll(20) / 10.0);
        default: return TapSomething();
    }
}

void Monkey::TapSomething() {
    for (int second = 0; second < kLongestWaitSeconds; ++second) {
        std::vector<SeenWidget> choices = _driver->See();
        std::erase_if(choices,
                      [this](const SeenWidget& seen) { return !seen.tappable || !_driver->CanTap(seen.name); });
        if (choices.empty()) {
            _driver->Wait(1);
            continue;
        }
        const auto onward = std::ranges::find_first_of(choices, kOnward, {}, &SeenWidget::name);
        // When this roll fails, the draw below may still hit the onward widget: among 10 choices
        // it is tapped with a chance of 1/3 + 2/3 * 1/10 = 0.4.
        const bool goesOn = onward != choices.end() && Roll(3) == 0;
        return _driver->Tap(goesOn ? onward->name : choices[Roll(std::ssize(choices))].name);
    }
    throw DriverError("Nothing can be tapped.");
}

void Monkey::Restart() {
    // The old driver goes before the clock moves and the new one starts, so the two never overlap.
    // Each shift of 0 to 29 hours adds to the earlier ones, so the start never moves back.
    _driver.reset();
    _options.virtualClock->start += std::chrono::hours(Roll(30));
    _driver.emplace(_options);
}

void Monkey::CheckMatchdays() const {
    const GameManager& career = *GameManager::Instance;
    // While time advances, a fixture may be due and not yet played, so the check is left to a
    // later move.
    if (!career.IsCareerRunning() || TimeController::Instance->IsAdvancing()) return;
    const TimePoint now = TimeController::Instance->GetCurrentTimePoint();
    for (const auto& context :
         ScheduleGeneratorV2::Instance->GetFixturesForTeam(career.GetMyPlayer()->GetCurrentClubID(), -1)) {
        if (context.GetTimePoint() < now && !context.FixtureIsPlayed())
            throw DriverError(fmt::format("The fixture of week {} was never played.", context.GetTimePoint().week));
    }
}

Vec2 Monkey::RandomPoint() {
    return Canvas::Instance->GetCanvasSize() * Vec2{Roll(100), Roll(100)} / 100.0f;
}

}  // namespace pitchmoor
