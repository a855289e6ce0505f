/*
 * Drives values over time, one step a frame, and calls back at the end. A factory such as `Move`
 * wraps its change in a function of progress, and `Start` hands that to `TweenRunner`, which owns
 * the `State` while the handle only holds a weak pointer to it. The setters reach that shared
 * `State` through `Change`, which does nothing once it is gone. Ending a tween just sets a flag;
 * `Update` drops the flagged ones after its pass. A `TweenRunner` must exist before a tween is
 * started.
 */
#include "engine/core/tween.h"

#include <cmath>
#include <optional>

#include "engine/math/scalar.h"

namespace pitchmoor {

struct Tween::State {
    Weak<Node> target;
    float seconds = 0;
    std::function<void(float)> apply;
    Easing easing = Ease::Linear;
    std::function<void()> onComplete;
    double delay = 0;
    double elapsed = 0;
    int legs = 1;
    bool pingPong = false;
    bool realTime = false;
    bool ended = false;

    void Advance() {
        elapsed += realTime ? Time::RealDeltaTime() : Time::DeltaTime();
        if (elapsed < delay) return;

        constexpr double kSlack = 1e-6;
        const double travelled = seconds > 0 ? (elapsed - delay) / seconds : legs;
        // Zero seconds completes at the first step after the delay, whatever the legs. A negative
        // leg count never runs out. The slack absorbs rounding in the summed frame times, which
        // could cost an extra frame.
        if (seconds <= 0 || (legs > 0 && travelled + kSlack >= legs)) return Complete();

        const bool returning = pingPong && std::fmod(travelled, 2) >= 1;
        const auto progress = static_cast<float>(std::fmod(travelled, 1));
        // With 2 seconds, a delay of 1 and 3.5 elapsed, 1.25 legs are travelled. There and back,
        // that is a quarter into the return, so the easing gets 0.75.
        apply(easing(returning ? 1 - progress : progress));
    }

    void Complete() {
        // Set before the callbacks, so that `IsRunning` is already false inside them.
        ended = true;
        apply(easing(pingPong ? 0 : 1));
        if (onComplete) onComplete();
    }
};

namespace {

/// Moves a value from where it is at the first step to a goal worked out from there.
template <class T, class Goal>
auto Towards(T& value, Goal goal) {
    return [&value, goal, from = std::optional<T>()](float progress) mutable {
        // Kept for all later legs: `RotateBy` 90 over three legs ends 90 degrees on, not 270.
        if (!from) from = value;
        value = *from + (goal(*from) - *from) * progress;
    };
}

template <class T>
auto To(T& value, T to) {
    return Towards(value, [to](T) { return to; });
}

}  // namespace

Tween Tween::Value(Node& target, float from, float to, float seconds, std::function<void(float)> apply) {
    return Start(target, seconds, [from, to, apply = std::move(apply)](float t) { apply(std::lerp(from, to, t)); });
}

Tween Tween::Delay(Node& target, float seconds) {
    return Start(target, seconds, [](float) {});
}

Tween Tween::Move(Node& target, Vec2 to, float seconds) {
    return Start(target, seconds, To(target.localPosition, to));
}

Tween Tween::MoveX(Node& target, float to, float seconds) {
    return Start(target, seconds, To(target.localPosition.x, to));
}

Tween Tween::MoveY(Node& target, float to, float seconds) {
    return Start(target, seconds, To(target.localPosition.y, to));
}

Tween Tween::Scale(Node& target, Vec2 to, float seconds) {
    return Start(target, seconds, To(target.localScale, to));
}

Tween Tween::RotateTo(Node& target, float degrees, float seconds) {
    const auto nearest = [degrees](float from) { return from + DeltaAngle(from, degrees); };
    return Start(target, seconds, Towards(target.localRotation, nearest));
}

Tween Tween::RotateBy(Node& target, float degrees, float seconds) {
    return Start(target, seconds, Towards(target.localRotation, [degrees](float from) { return from + degrees; }));
}

void Tween::CancelAll(const Node& target) {
    // Nothing is erased here, so a tween's callback can call this while `Update` walks the list.
    for (const auto& state : TweenRunner::Instance->_tweens) state->ended |= state->target == &target;
}

Tween Tween::SetEase(Easing easing) const {
    return Change([&](State& state) { state.easing = std::move(easing); });
}

Tween Tween::SetDelay(float seconds) const {
    return Change([&](State& state) { state.delay = seconds; });
}

Tween Tween::SetLoops(int count) const {
    return Change([&](State& state) { state.legs = count; });
}

Tween Tween::SetPingPong(int count) const {
    // `kForever` becomes -2, which is still negative and so endless.
    return SetLoops(2 * count).Change([](State& state) { state.pingPong = true; });
}

Tween Tween::UseRealTime() const {
    return Change([](State& state) { state.realTime = true; });
}

Tween Tween::OnComplete(std::function<void()> action) const {
    return Change([&](State& state) { state.onComplete = std::move(action); });
}

bool Tween::IsRunning() const {
    const auto state = _state.lock();
    return state && !state->ended;
}

void Tween::Cancel() const {
    Change([](State& state) { state.ended = true; });
}

Tween Tween::Start(Node& target, float seconds, std::function<void(float)> apply) {
    Tween tween;
    tween._state = TweenRunner::Instance->_tweens.emplace_back(
        std::make_shared<State>(State{.target = &target, .seconds = seconds, .apply = std::move(apply)}));
    return tween;
}

Tween Tween::Change(const std::function<void(State&)>& change) const {
    if (const auto state = _state.lock()) change(*state);
    return *this;
}

void TweenRunner::Update() {
    // Callbacks may start tweens and make the list reallocate, which an index survives and an
    // iterator would not. With the count fixed beforehand, new tweens take their first step in the
    // next update.
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
        Tween::State& state = *_tweens[i];
        if (!state.target || state.target->IsDestroyed()) state.ended = true;
        if (!state.ended) state.Advance();
    }
    std::erase_if(_tweens, [](const auto& state) { return state->ended; });
}

}  // namespace pitchmoor
