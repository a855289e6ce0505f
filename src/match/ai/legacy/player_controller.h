#pragma once

#include <string_view>

#include "engine/math/color.h"
#include "engine/physics/collider.h"

namespace pitchmoor {

class HighlightGenerator;
class VirtualJoystick;

/// The earlier form of the user's controls, which no figure carries any more. It knows no penalties, requests or stuns.
class PlayerController : public Component {
public:
    /// The node has its `PitchFigure` already.
    PlayerController(Node& node, const VirtualJoystick& movingStick);

    void SetShirtColor(Color color);
    void SetPlayerName(std::string_view lastName);

    /// 0 for no limit.
    void SetMaxTouches(int touches);
    int GetTouches() const { return _maxTouches; }
    void OnTouchBall();

    // The buttons. They do nothing unless the ball is at his feet.
    void OnPass();
    void OnShoot();

    /// Slows time and closes in on the shot for a moment.
    Routine ShowShotInSlowMotion();

private:
    void OnEnable() override;
    void Update() override;
    int UpdateOrder() const override;

    void RecoverColliders();
    void Walk();
    void OnCollisionEnter(const Collision& collision);
    bool IsStandard() const;
    bool IsBallAtFeet() const;
    /// Frees the ball for a kick; false when it is not his to kick.
    bool TryRelease();
    void Kick(Vec2 target, float speed, float minVolume, float maxVolume);

    const VirtualJoystick& _movingStick;
    Collider& _ownCollider;
    Collider& _ballCheck;
    Collider& _turningCheck;
    const HighlightGenerator* _hg = nullptr;

    bool _shooting = false;
    float _colliderTimer = 0;
    float _noTouchTimer = 0;
    int _maxTouches = 999;
};

}  // namespace pitchmoor
