#pragma once

#include "engine/physics/collider.h"

namespace pitchmoor {

/// The goal with its posts and net, in the middle of the goal line. It tells a goal from an assist, once a moment.
class Goal : public Component {
public:
    explicit Goal(Node& node);

    /// Smooths the net and makes the goal ready to count again.
    void ResetNet();

private:
    void OnEnable() override;
    void OnBallEntered();

    Collider* _trigger = nullptr;
    float _bulgeAtX = 0;
    float _bulge = 0;
    bool _outcomeSet = false;
};

/// Rings when the ball hits the collider on its node.
class PostSoundEffect : public Component {
public:
    using Component::Component;

private:
    void OnEnable() override;
};

/// A zone beyond the playing area: the ball is lost when it gets there.
class OutOfBoundsCheck : public Component {
public:
    OutOfBoundsCheck(Node& node, const Rect& zone);

private:
    void OnEnable() override;

    Collider& _trigger;
};

}  // namespace pitchmoor
