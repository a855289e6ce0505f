#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/graphics/input_event.h"

namespace pitchmoor {

class Control;
class Display;

/// The driver could not do what it was asked. The game is unharmed.
struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A text or control that is shown, as `Driver::See` reports it.
struct SeenWidget {
    std::string name;
    std::string text;
    Rect rect;
    bool tappable = false;
    /// Some of its text had no room and ends in an ellipsis.
    bool cut = false;
};

/// Plays the real game through its canvas, without a display, on virtual time. Time passes only inside its calls.
class Driver {
public:
    /// The size is that of screenshots, in pixels; it also decides the canvas's height.
    explicit Driver(const EngineOptions& options, int width = 540, int height = 960);
    ~Driver();

    /// As given with `--seed`.
    std::int64_t GetSeed() const { return _seed; }

    // Time
    void Step();
    void Wait(double seconds);
    /// False when the time ran out first.
    bool WaitUntil(const std::function<bool()>& condition, double mostSeconds);
    /// When set, hears how long each step took on the machine's clock, in milliseconds.
    std::function<void(double)> onStepTimed;

    // Looking
    /// The name of its `CanvasKey`.
    std::string GetScreen() const;
    std::vector<SeenWidget> See();
    /// Whether any shown text contains this.
    bool Shows(std::string_view text);
    /// The text of the first shown widget of this name.
    std::string TextOf(std::string_view name);
    bool CanTap(std::string_view name);
    void Shot(const std::string& file);

    // Acting
    /// Scrolls the control into view, then presses and releases it.
    void Tap(std::string_view name);
    /// Taps it as soon as that is possible.
    void TapWhenReady(std::string_view name, double mostSeconds = 15);
    void Drag(Vec2 from, Vec2 to);
    void Type(const std::string& text);
    void Key(const std::string& name);
    /// Holds a key down, or lets it go, from the next step on.
    void HoldKey(const std::string& name, bool held);
    /// Keeps a second finger on the stick whenever it shows; (0, 0) lets go.
    void Stick(Vec2 input) { _stick = input; }

private:
    void Send(InputEvent::Type type, Vec2 position, int pointer = 0);
    Control* FindControl(std::string_view name) const;
    /// Where a finger reaches the control once it is scrolled into view. The scrolling is undone unless `stay`.
    std::optional<Vec2> Reach(Control& control, bool stay);
    void HoldStick();

    std::int64_t _seed;
    Game _game;
    std::unique_ptr<Display> _display;
    Vec2 _stick{0, 0};
    bool _stickIsHeld = false;
};

}  // namespace pitchmoor
