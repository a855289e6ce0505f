/*
 * Opens an SDL window, copies finished frames into it and turns SDL's events into input events in
 * canvas units. `PollEvents` empties SDL's queue through `Translate`, which drops what has no
 * counterpart. Mouse and finger positions both become fractions of the window first, so that one
 * conversion in `ToCanvas` serves both. The finger table lives on between polls, because a touch
 * spans many events.
 */
#include "engine/graphics/window.h"

#include <algorithm>

#include <SDL.h>
#include <fmt/core.h>

#include "engine/graphics/viewport.h"
#include "engine/io/fields.h"

namespace pitchmoor {
namespace {

using Type = InputEvent::Type;

constexpr PixelSize kMinSize{225, 400};
constexpr int kFallbackHeight = 960;
constexpr int kMaxOpeningHeight = 1600;
constexpr float kShareOfDesktop = 0.9f;
constexpr float kOpeningAspect = 9.0f / 16;

// Only the height is clamped, and the width follows from it: a usable height of 2160 gives 1944,
// is cut to 1600 and makes the window 900 wide. The lowest height, 400, gives just the minimum
// width of 225.
PixelSize OpeningSize() {
    SDL_Rect desktop{};
    const bool known = SDL_GetDisplayUsableBounds(0, &desktop) == 0;
    const int fitting = known ? FloorToInt(static_cast<float>(desktop.h) * kShareOfDesktop) : kFallbackHeight;
    const int height = Clamp(fitting, kMinSize.height, kMaxOpeningHeight);
    return {FloorToInt(static_cast<float>(height) * kOpeningAspect), height};
}

/// Without a display SDL falls back to a driver that shows nothing, which is only wanted when it was asked for.
bool HasDisplay() {
    // SDL names no driver until its video subsystem runs, and a view cannot be made from null, so
    // this must come after a successful start.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy");
}

// A constructor that throws gets no destructor call, so the subsystem is shut down here. The
// reason is held as a string of its own, which the shutdown cannot change.
[[noreturn]] void FailToOpen(std::string reason) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw DataError(fmt::format("The window could not be opened: {}.", reason));
}

InputEvent KeyEvent(Type type, const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    // The keypad's Enter and the system's Back key take the names of Return and Escape, so
    // receivers need to know only one name for each.
    const SDL_Keycode meant = code == SDLK_KP_ENTER ? SDLK_RETURN : code == SDLK_AC_BACK ? SDLK_ESCAPE : code;
    return {.type = type, .text = SDL_GetKeyName(meant), .repeat = key.repeat != 0};
}

}  // namespace

Window::Window(const std::string& title) {
    // The hints come before the start because SDL reads some of them only then or when the window
    // is made. Without the first two, one touch could arrive both as a finger and as a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also counts as input.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailToOpen(fmt::format("there is no display ({})", SDL_GetError()));
    if (!HasDisplay()) FailToOpen("there is no display");

    const auto [width, height] = OpeningSize();
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) FailToOpen(SDL_GetError());
    SDL_SetWindowMinimumSize(_window, kMinSize.width, kMinSize.height);
    // SDL can start with text input switched on; here it stays off until `SetTextInput` asks for
    // it.
    SDL_StopTextInput();
}

Window::~Window() {
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// On a high-density display this is larger than the window's size in points, which is what mouse
// positions are measured in.
PixelSize Window::GetPixelSize() const {
    PixelSize size;
    SDL_GetWindowSizeInPixels(_window, &size.width, &size.height);
    return size;
}

void Window::SetIcon(const Bitmap& icon) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, icon.size.width, icon.size.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    icon.CopyTo(*surface);
    SDL_SetWindowIcon(_window, surface);
    // SDL keeps its own copy of the icon, so the surface can go at once.
    SDL_FreeSurface(surface);
}

void Window::Show(const Bitmap& frame) {
    // Fetched anew for each frame, since a resize invalidates the old surface. It belongs to the
    // window and must not be freed here.
    SDL_Surface* surface = SDL_GetWindowSurface(_window);
    if (!surface) return;
    frame.CopyTo(*surface);
    SDL_UpdateWindowSurface(_window);
}

std::vector<InputEvent> Window::PollEvents() {
    std::vector<InputEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (auto translated = Translate(event)) events.push_back(std::move(*translated));
    }
    return events;
}

void Window::SetTextInput(bool enabled) {
    if (enabled == static_cast<bool>(SDL_IsTextInputActive())) return;
    enabled ? SDL_StartTextInput() : SDL_StopTextInput();
}

std::optional<InputEvent> Window::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return MouseEvent(event.button.state == SDL_PRESSED ? Type::PointerDown : Type::PointerUp, event.button.x,
                              event.button.y);
        case SDL_MOUSEMOTION: return MouseEvent(Type::PointerMove, event.motion.x, event.motion.y);
        case SDL_MOUSEWHEEL: {
            InputEvent wheel = MouseEvent(Type::Wheel, event.wheel.mouseX, event.wheel.mouseY);
            // The precise value keeps the fractions of a step that smooth wheels and touchpads
            // report.
            wheel.wheel = event.wheel.preciseY;
            return wheel;
        }
        case SDL_FINGERDOWN: return FingerEvent(Type::PointerDown, event);
        case SDL_FINGERMOTION: return FingerEvent(Type::PointerMove, event);
        case SDL_FINGERUP: return FingerEvent(Type::PointerUp, event);
        case SDL_KEYDOWN: return KeyEvent(Type::KeyDown, event.key);
        case SDL_KEYUP: return KeyEvent(Type::KeyUp, event.key);
        case SDL_TEXTINPUT: return InputEvent{.type = Type::Text, .text = event.text.text};
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return InputEvent{Type::FocusLost};
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) return InputEvent{Type::FocusGained};
            return std::nullopt;
        case SDL_QUIT: return InputEvent{Type::Quit};
        default: return std::nullopt;
    }
}

InputEvent Window::MouseEvent(Type type, int x, int y) const {
    PixelSize points;
    SDL_GetWindowSize(_window, &points.width, &points.height);
    // In a window of 540x960 points with 1080x1920 pixels, the mouse at (270, 480) is at fraction
    // (0.5, 0.5), and so at (540, 960) on the canvas.
    return {.type = type, .position = ToCanvas(Vec2(x, y) / points.ToVec2())};
}

// A finger keeps its place while it is down, and a new one takes the first free place. With two
// fingers down, lifting the first frees pointer 1 for the next touch, while the other stays
// pointer 2.
InputEvent Window::FingerEvent(Type type, const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    auto slot = std::find(_fingers.begin(), _fingers.end(), finger.fingerId);
    if (slot == _fingers.end()) slot = std::find(_fingers.begin(), _fingers.end(), std::nullopt);
    // Growing the vector invalidates the old iterator, so the one that `emplace` returns replaces
    // it. The vector never shrinks, as that could renumber fingers still down.
    if (slot == _fingers.end()) slot = _fingers.emplace(slot);
    *slot = type == Type::PointerUp ? std::nullopt : std::optional(finger.fingerId);
    return {type, static_cast<int>(slot - _fingers.begin()) + 1, ToCanvas({finger.x, finger.y})};
}

Vec2 Window::ToCanvas(Vec2 fractionOfWindow) const {
    // Read for each event, so that positions follow a resize. A point on the bars lands outside
    // the canvas.
    const PixelSize size = GetPixelSize();
    return Viewport(size).ToCanvas(fractionOfWindow * size.ToVec2());
}

}  // namespace pitchmoor
