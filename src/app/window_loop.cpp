#include "app/window_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/game.h"
#include "engine/canvas/canvas.h"
#include "engine/graphics/display.h"
#include "engine/platform/application.h"

namespace pitchmoor {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr Duration kStep{1.0 / Time::kStepsPerSecond};
/// After a longer stall the game goes on from where it was instead of racing to catch up.
constexpr Duration kLongestCatchUp{0.25};

/// False when the player has closed the window.
bool HandleInput(Canvas& canvas, Display& window) {
    canvas.Resize(window.GetCanvasSize());
    for (const InputEvent& event : window.PollEvents()) {
        if (event.type == InputEvent::Type::Quit) return false;
        if (event.type == InputEvent::Type::FocusLost) Application::SetPaused(true);
        if (event.type == InputEvent::Type::FocusGained) Application::SetPaused(false);
        canvas.Handle(event);
        window.SetTextInput(canvas.GetFocus() != nullptr);
    }
    return true;
}

}  // namespace

void RunInWindow(Game& game, Display& window) {
    Canvas& canvas = game.GetCanvas();
    Duration due = kStep;
    for (auto frameStart = SteadyClock::now(); HandleInput(canvas, window);) {
        for (; due >= kStep; due -= kStep) game.Step();
        window.SetTextInput(canvas.GetFocus() != nullptr);
        window.Draw([&](Painter& painter) { canvas.Render(painter); });

        // Where drawing waits for the screen, this must not make the next frame miss it.
        constexpr double kShareOfFrame = 0.9;
        std::this_thread::sleep_until(frameStart + Duration(kShareOfFrame / Application::GetTargetFrameRate()));
        const auto now = SteadyClock::now();
        due += std::min<Duration>(now - std::exchange(frameStart, now), kLongestCatchUp);
    }
}

}  // namespace pitchmoor
