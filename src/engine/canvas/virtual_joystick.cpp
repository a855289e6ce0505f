#include "engine/canvas/virtual_joystick.h"

#include "engine/canvas/keyboard.h"

namespace pitchmoor {
namespace {

// As fractions of the stick's width.
constexpr float kKnobWidth = 0.43f;
constexpr float kReach = 0.33f;

/// A key pressed while those that set his run are held leans the stick by one step at once, however long it is held
/// up to this, and the lean stays when it is let go; held longer, it was a turn, and he turns back. Longer than any
/// tap, so that every tap leans alike and a longer one never less.
constexpr double kTapSeconds = 0.25;
/// One tap from straight on turns a shot from the edge of the box from the keeper to a corner, where a larger step
/// would send it wide.
constexpr float kTapLeanDegrees = 14;
/// An aim that stays where it is left, as for a penalty, leans further: one press from straight on puts a penalty by
/// a corner.
constexpr float kAimLeanDegrees = 20;
constexpr float kTurnDegreesPerSecond = 600;
/// Keys pressed together as one, as for a diagonal, point the stick at once.
constexpr double kChordSeconds = 0.06;

bool Holds(ArrowMask keys, int key) {
    return (keys >> key & 1) != 0;
}

/// The keys held, and any pressed since the last frame though let go before it: a tap is seen however short.
ArrowMask SeenArrows() {
    ArrowMask held = 0;
    for (const ArrowKey& arrow : kArrowKeys) {
        held |= Keyboard::IsHeld(arrow.key) || Keyboard::WasPressed(arrow.key) ? ArrowBit(arrow.key) : 0;
    }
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
    for (int i = 0; i < 4; ++i) sum += Holds(keys, i) ? kArrowKeys[i].direction : Vec2(0);
    return Normalized(sum);
}

Vec2 VirtualJoystick::GetInput() const {
    if (!IsInteractable()) return {0, 0};
    if (_held) return *_held;
    const int held = SeenArrows();
    if (held == 0) return {0, 0};
    if (_keys) return _keys->direction;
    return _leanFrom.value_or(DirectionOf(held));
}

void VirtualJoystick::Update() {
    if (_held || !IsInteractable()) return _keys.reset();
    // While time stands still, as behind a pause, the keys wait: a tap then would lean his run for when play goes on.
    if (Time::DeltaTime() > 0) FollowKeys();
}

void VirtualJoystick::FollowKeys() {
    const ArrowMask held = SeenArrows();
    const Vec2 toward = DirectionOf(held);
    const double now = Time::Now();
    if (held == 0 || (!_keys && toward == Vec2(0))) return _keys.reset();
    if (!_keys) {
        // An aim that stays has no keys of its own to return to: every press leans it.
        _keys = KeyAim{.direction = _leanFrom.value_or(toward),
                       .target = toward,
                       .held = held,
                       .run = _leanFrom ? 0 : held,
                       .firstPressedAt = now,
                       .tapFrom = _leanFrom.value_or(toward)};
        _keys->pressedAt.fill(now);
        // Without a lean to take, the stick already points where the keys do.
        if (!_leanFrom) return;
    }

    KeyAim& keys = *_keys;
    const ArrowMask pressed = held & ~keys.held;
    const ArrowMask released = keys.held & ~held;
    const Vec2 heldWay = toward != Vec2(0) ? toward : keys.direction;
    const auto isTap = [&](int key) { return now - keys.pressedAt[key] < kTapSeconds; };
    if ((released & keys.run) != 0) {
        // He lets go of what set his run: the keys that are left set it now.
        keys.run = held;
        keys.target = heldWay;
    } else if (released != 0) {
        bool tapped = true;
        for (int i = 0; i < 4; ++i) tapped = tapped && (!Holds(released, i) || isTap(i));
        keys.target = tapped ? keys.direction : heldWay;
    }
    if (pressed != 0) {
        for (int i = 0; i < 4; ++i) keys.pressedAt[i] = Holds(pressed, i) ? now : keys.pressedAt[i];
        keys.target = heldWay;
        keys.tapFrom = keys.direction;
        const bool chord = keys.run != 0 && now - keys.firstPressedAt <= kChordSeconds && toward != Vec2(0);
        if (chord) keys.direction = toward;
        keys.run |= chord ? pressed : 0;
    }
    keys.held = held;
    bool leaning = false;
    for (int i = 0; i < 4; ++i) leaning = leaning || (Holds(held & ~keys.run, i) && isTap(i));
    if (leaning) {
        // The whole step at once, in the frame that first sees the key: it may be let go before the next.
        keys.direction = TurnTowards(keys.tapFrom, keys.target, _leanFrom ? kAimLeanDegrees : kTapLeanDegrees);
        return;
    }
    keys.direction =
        TurnTowards(keys.direction, keys.target, kTurnDegreesPerSecond * static_cast<float>(Time::DeltaTime()));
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
