#include "engine/canvas/virtual_joystick.h"

#include "engine/canvas/keyboard.h"

namespace pitchmoor {
namespace {

// As fractions of the stick's width.
constexpr float kKnobWidth = 0.43f;
constexpr float kReach = 0.33f;

/// A tap shorter than this leans the stick, and it turns slowly meanwhile; held longer, a key turns it quickly.
constexpr double kTapSeconds = 0.12;
constexpr float kLeanDegreesPerSecond = 240;
constexpr float kTurnDegreesPerSecond = 600;
/// Keys pressed together as one, as for a diagonal, point the stick at once.
constexpr double kChordSeconds = 0.06;

ArrowMask HeldArrows() {
    ArrowMask held = 0;
    for (const ArrowKey& arrow : kArrowKeys) held |= Keyboard::IsHeld(arrow.key) ? ArrowBit(arrow.key) : 0;
    return held;
}

Vec2 TurnTowards(Vec2 from, Vec2 to, float mostDegrees) {
    const float degrees = AngleBetween(from, to);
    return std::abs(degrees) <= mostDegrees ? to : Normalized(Rotate(from, std::copysign(mostDegrees, degrees)));
}

}  // namespace

ArrowMask ArrowBit(std::string_view key) {
    for (int i = 0; i < 4; ++i) {
        if (kArrowKeys[i].key == key) return 1 << i;
    }
    return 0;
}

Vec2 DirectionOf(ArrowMask keys) {
    Vec2 sum{0, 0};
    for (int i = 0; i < 4; ++i) sum += (keys >> i & 1) != 0 ? kArrowKeys[i].direction : Vec2(0);
    return Normalized(sum);
}

Vec2 VirtualJoystick::GetInput() const {
    if (!IsInteractable()) return {0, 0};
    if (_held) return *_held;
    const int held = HeldArrows();
    if (held == 0) return {0, 0};
    if (_keys) return _keys->direction;
    return _leanFrom.value_or(DirectionOf(held));
}

void VirtualJoystick::Update() {
    if (_held || !IsInteractable()) return _keys.reset();
    FollowKeys();
}

void VirtualJoystick::FollowKeys() {
    const int held = HeldArrows();
    const Vec2 toward = DirectionOf(held);
    const double now = Time::Now();
    if (held == 0 || (!_keys && toward == Vec2(0))) return _keys.reset();
    if (!_keys) {
        _keys = KeyAim{.direction = _leanFrom.value_or(toward),
                       .target = toward,
                       .held = held,
                       .firstPressedAt = now,
                       .lastPressedAt = now};
        for (int i = 0; i < 4; ++i) _keys->pressedAt[i] = now;
        return;
    }

    KeyAim& keys = *_keys;
    const int pressed = held & ~keys.held;
    const int released = keys.held & ~held;
    if (pressed != 0) {
        for (int i = 0; i < 4; ++i) keys.pressedAt[i] = (pressed >> i & 1) != 0 ? now : keys.pressedAt[i];
        keys.lastPressedAt = now;
        keys.target = toward != Vec2(0) ? toward : keys.direction;
        if (!_leanFrom && now - keys.firstPressedAt <= kChordSeconds && toward != Vec2(0)) keys.direction = toward;
    } else if (released != 0) {
        bool tapped = false;
        for (int i = 0; i < 4; ++i)
            tapped = tapped || ((released >> i & 1) != 0 && now - keys.pressedAt[i] < kTapSeconds);
        keys.target = tapped || toward == Vec2(0) ? keys.direction : toward;
    }
    keys.held = held;
    const float rate = now - keys.lastPressedAt < kTapSeconds ? kLeanDegreesPerSecond : kTurnDegreesPerSecond;
    keys.direction = TurnTowards(keys.direction, keys.target, rate * static_cast<float>(Time::DeltaTime()));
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
