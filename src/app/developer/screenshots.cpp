/*
 * Writes pictures of the canvas to PNG files and sets the frame rate. Both components end in
 * `CaptureScreenshot`, which renders the canvas once more into an offscreen display instead of
 * copying the window. They differ in the trigger: `Screenshotter` fires in every update while its
 * key is held, `AppSettings` once for each press.
 */
#include "app/developer/screenshots.h"

#include <chrono>
#include <filesystem>

#include "engine/canvas/canvas.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/graphics/display.h"
#include "engine/io/files.h"
#include "engine/math/scalar.h"
#include "engine/platform/application.h"
#include "shell/navigation.h"

namespace pitchmoor {
namespace {

constexpr int kTargetFrameRate = 120;

/// One pixel to a canvas unit, whatever the size of the window.
void CaptureScreenshot(const std::string& name) try {
    const std::filesystem::path path = Files::PathOf(name);
    std::filesystem::create_directories(path.parent_path());

    Canvas& canvas = *Canvas::Instance;
    const Vec2 size = canvas.GetCanvasSize();
    Display::Offscreen(RoundHalfEven(size.x), RoundHalfEven(size.y))->SavePng(path.string(), [&](Painter& painter) {
        canvas.Render(painter);
    });
} catch (const std::runtime_error& error) {
    // `std::filesystem::filesystem_error` is a `std::runtime_error`, so a folder that cannot be
    // created ends up here too, and the game goes on.
    Log::Error("The screenshot {} could not be written: {}", name, error.what());
}

}  // namespace

void Screenshotter::Update() {
    if (!Keyboard::IsHeld(_screenshotKey)) return;
    const LocalTime now = Clock::LocalNow();
    // Taking the start of the day away leaves the time since midnight. The numbers are not padded:
    // 09:05:07 gives `9_5_7`.
    const std::chrono::hh_mm_ss time(now - std::chrono::floor<std::chrono::days>(now));
    CaptureScreenshot(fmt::format("screenshots/Pitchmoor_{}_{}_{}_{}.png",
                                  Navigation::Instance->GetCurrentScreenString(), time.hours().count(),
                                  time.minutes().count(), time.seconds().count()));
}

void AppSettings::OnCreate() {
    Application::SetTargetFrameRate(kTargetFrameRate);
}

void AppSettings::Update() {
    if (Keyboard::WasPressed("P")) CaptureScreenshot(fmt::format("screenshot_ipad_{}.png", ++_index));
}

}  // namespace pitchmoor
