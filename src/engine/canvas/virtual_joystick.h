#pragma once

#include <optional>

#include "engine/canvas/control.h"

namespace pitchmoor {

/// The on-screen stick. While no finger holds it, the arrow keys move it.
class VirtualJoystick : public Control {
public:
    using Control::Control;

    Color knobColor;

    /// At most 1 long, with y up.
    Vec2 GetInput() const;
    bool IsPressed() const { return _held || GetInput() != Vec2(0); }
    /// Where on the canvas a finger gives this input.
    Vec2 GetTouchPoint(Vec2 input) const;

protected:
    void OnPress(const Pointer& pointer) override { OnDrag(pointer); }
    bool AcceptsDrag(Vec2) const override { return true; }
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd() override { _held.reset(); }
    void OnDisable() override { _held.reset(); }
    void DrawContent(Painter& painter) override;

private:
    /// How far the knob's centre can go, with the sign that turns the canvas's y up.
    Vec2 GetReach() const;

    std::optional<Vec2> _held;
};

}  // namespace pitchmoor
