#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/canvas/control.h"

namespace pitchmoor {

/// An arrow key, by the name of `InputEvent`, and the way it points the stick.
struct ArrowKey {
    std::string_view key;
    Vec2 direction;
};
inline constexpr ArrowKey kArrowKeys[] = {{"Up", {0, 1}}, {"Down", {0, -1}}, {"Left", {-1, 0}}, {"Right", {1, 0}}};

/// A set of arrow keys: bit i stands for `kArrowKeys[i]`.
using ArrowMask = int;
/// The bit of the arrow key with this name; 0 for any other key.
ArrowMask ArrowBit(std::string_view key);
/// The way these keys point when held together: unit length, or zero when none is held or they cancel out.
Vec2 DirectionOf(ArrowMask keys);

/// The on-screen stick. While no finger holds it, the arrow keys move it: a fresh press points it their way at once,
/// and the keys held then set his run. A short tap of another arrow key leans it one step towards that key's side,
/// however long the tap, and it stays leant; a key held longer turns it all the way, and back when let go. Letting go
/// of a key that set his run turns it to the keys still held, which set it from then on.
class VirtualJoystick : public Control {
public:
    using Control::Control;

    Color knobColor;

    /// At most 1 long, with y up.
    Vec2 GetInput() const;
    bool IsPressed() const { return _held || GetInput() != Vec2(0); }
    /// Where on the canvas a finger gives this input.
    Vec2 GetTouchPoint(Vec2 input) const;
    /// While set, a fresh press of the keys leans the stick from this way, as a tap of another key would but a little
    /// further, rather than pointing it: for an aim that stays where it is when the keys are let go.
    void LeanKeysFrom(std::optional<Vec2> direction) { _leanFrom = direction; }

protected:
    void OnPress(const Pointer& pointer) override { OnDrag(pointer); }
    bool AcceptsDrag(Vec2) const override { return true; }
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd() override { _held.reset(); }
    void OnDisable() override {
        _held.reset();
        _keys.reset();
    }
    void Update() override;
    void DrawContent(Painter& painter) override;

private:
    /// Where the arrow keys point it, once they have been held for a frame.
    struct KeyAim {
        Vec2 direction;
        Vec2 target;
        ArrowMask held;
        /// The keys that set his run; none while an aim leans from where it stays.
        ArrowMask run;
        double firstPressedAt;
        /// Where it pointed when the last key was pressed: a tap leans it one step from there.
        Vec2 tapFrom;
        std::array<double, 4> pressedAt;
    };

    void FollowKeys();

    /// How far the knob's centre can go, with the sign that turns the canvas's y up.
    Vec2 GetReach() const;

    std::optional<Vec2> _held;
    std::optional<KeyAim> _keys;
    std::optional<Vec2> _leanFrom;
};

}  // namespace pitchmoor
