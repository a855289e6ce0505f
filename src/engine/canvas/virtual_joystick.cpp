#include "engine/canvas/virtual_joystick.h"

#include "engine/canvas/keyboard.h"

namespace pitchmoor {
namespace {

// As fractions of the stick's width.
constexpr float kKnobWidth = 0.43f;
constexpr float kReach = 0.33f;

float Axis(std::string_view negativeKey, std::string_view positiveKey) {
    return static_cast<float>(Keyboard::IsHeld(positiveKey)) - static_cast<float>(Keyboard::IsHeld(negativeKey));
}

}  // namespace

Vec2 VirtualJoystick::GetInput() const {
    if (!IsInteractable()) return {0, 0};
    return _held.value_or(Normalized({Axis("Left", "Right"), Axis("Down", "Up")}));
}

Vec2 VirtualJoystick::GetTouchPoint(Vec2 input) const {
    return ToCanvas(GetSize() / 2.0f + input * GetReach());
}

void VirtualJoystick::OnDrag(const Pointer& pointer) {
    _held = ClampLength((FromCanvas(pointer.position) - GetSize() / 2.0f) / GetReach(), 1);
}

void VirtualJoystick::DrawContent(Painter& painter) {
    const float width = GetSize().x * kKnobWidth;
    const Vec2 corner = (GetSize() - width) / 2.0f + GetInput() * GetReach();
    painter.FillRect({corner.x, corner.y, width, width}, knobColor, width);
}

Vec2 VirtualJoystick::GetReach() const {
    return Vec2(kReach, -kReach) * GetSize().x;
}

}  // namespace pitchmoor
