#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/singleton.h"
#include "engine/math/easing.h"

namespace pitchmoor {

/// Animates something over time. A tween goes on while its target is hidden and ends silently when it is destroyed.
/// This is a handle: dropping it leaves the tween running.
class Tween {
public:
    static constexpr int kForever = -1;

    /// Calls `apply` every frame with a value that moves from `from` to `to`.
    static Tween Value(Node& target, float from, float to, float seconds, std::function<void(float)> apply);
    /// Does nothing for a while; give it an `OnComplete`.
    static Tween Delay(Node& target, float seconds);

    // These work on the node's local place, starting from where it is once the delay is over.
    static Tween Move(Node& target, Vec2 to, float seconds);
    static Tween MoveX(Node& target, float to, float seconds);
    static Tween MoveY(Node& target, float to, float seconds);
    static Tween Scale(Node& target, Vec2 to, float seconds);
    /// Turns the short way round.
    static Tween RotateTo(Node& target, float degrees, float seconds);
    static Tween RotateBy(Node& target, float degrees, float seconds);

    static void CancelAll(const Node& target);

    Tween() = default;

    Tween SetEase(Easing easing) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count) const;
    /// Goes there and back `count` times.
    Tween SetPingPong(int count = kForever) const;
    Tween UseRealTime() const;
    Tween OnComplete(std::function<void()> action) const;

    bool IsRunning() const;
    void Cancel() const;

private:
    friend class TweenRunner;
    struct State;

    static Tween Start(Node& target, float seconds, std::function<void(float)> apply);
    Tween Change(const std::function<void(State&)>& change) const;

    std::weak_ptr<State> _state;
};

/// Holds the scene's tweens and moves them on, oldest first.
class TweenRunner : public Singleton<TweenRunner> {
public:
    void Update();

private:
    friend class Tween;

    std::vector<std::shared_ptr<Tween::State>> _tweens;
};

}  // namespace pitchmoor
