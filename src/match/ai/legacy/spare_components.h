#pragma once

#include "engine/core/node.h"

/// Early pitch components that no figure carries any more.
namespace pitchmoor {

/// Takes the ball that its figure touches, and says when he has it.
class BallController : public Component {
public:
    static inline Signal<Node& /*figure*/, bool /*hasBall*/> OnHasBallChanged;

    using Component::Component;

private:
    void OnEnable() override;
    void Update() override;

    bool _hasBall = false;
};

/// A marker that follows a target from side to side.
class AimPoint : public Component {
public:
    using Component::Component;

    void ToggleAndFollow(bool on, Vec2 target);

private:
    void Update() override;

    bool _isOn = false;
    Vec2 _target{0, 0};
};

/// Wanders about, keeps away from team-mates, and goes for a ball that comes near.
class MoveToBallWhenClose : public Component {
public:
    struct Settings {
        float _teammateSpeed = 0;
        float _distanceThreshold = 0;
        float _maxRandomMovementOffset = 0;
        float _minDistanceToTeammate = 0;
    };

    MoveToBallWhenClose(Node& node, const Settings& settings) : Component(node), _settings(settings) {}

private:
    void OnStart() override { DrawWanderPoint(); }
    void Update() override;
    Vec2 ChooseTarget();
    Vec2 GetNearestTeammatePosition() const;
    void DrawWanderPoint();

    Settings _settings;
    Vec2 _randomPositionOffset{0, 0};
};

}  // namespace pitchmoor
