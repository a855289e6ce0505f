#pragma once

#include <optional>

#include "engine/core/singleton.h"
#include "engine/physics/collider.h"

namespace pitchmoor {

class VirtualJoystick;

/// The user's footballer: he walks with the stick, dribbles, passes, shoots and takes penalties.
class NewPlayerController : public Component, public Singleton<NewPlayerController> {
public:
    /// The node has its `PitchFigure` already.
    NewPlayerController(Node& node, VirtualJoystick& movingStick);

    // The moment's rules
    /// 0 for no limit.
    void SetMaxTouches(int touches);
    int GetTouches() const { return _maxTouches; }
    void SetPenaltyMode(bool enabled, Vec2 ballPosition);
    bool IsAimingPenalty() const { return _penalty == Penalty::Aiming; }

    // The buttons. Without the ball they ask a team-mate to pass or to shoot.
    void OnPass();
    void OnShoot();

    bool HasBallControl() const;
    /// He has it under control and keeps it so now. Dribbling the advanced way, nothing holds it at his feet: a ball
    /// that he can reach is his only while his touch plays it.
    bool IsPlayingBall() const;
    bool CanKick(bool isPass) const;
    /// A defender has kicked it away, and his next touch must not simply pull it back.
    void LoseBall();
    void ApplyTackleStun(float duration);
    bool IsStunned() const { return Time::Now() < _stunnedUntil; }

    // For the team-mates
    static bool HasActivePassRequest() { return Instance && Time::Now() <= Instance->_passRequestUntil; }
    static bool HasActiveShotRequest() { return Instance && Time::Now() <= Instance->_shotRequestUntil; }
    static void ClearPassRequest() { Instance->_passRequestUntil = 0; }
    static void ClearShotRequest() { Instance->_shotRequestUntil = 0; }

private:
    enum class Penalty { None, Aiming, RunUp };

    void OnEnable() override;
    void Update() override;
    int UpdateOrder() const override;

    // Moving and dribbling
    void RecoverColliders();
    void ReadKeys();
    void Walk();
    void DribbleStandard();
    void DribbleAdvanced();
    void OnCollisionEnter(const Collision& collision);
    bool IsBallWithinAdvancedReach() const;
    void OnTouchBall();
    /// His last kick is still on its way out of his reach, on the course he gave it. Read afresh, for a button may be
    /// pressed after the ball has moved on since his last frame.
    bool IsKickOnItsWay() const;
    /// Forgets his last kick once it is no longer on its way.
    void FollowKick();

    // Kicking (new_player_controller_kicks.cpp)
    void Request(double& until);
    void ClearRequests() { _passRequestUntil = _shotRequestUntil = 0; }
    void LetGo(float seconds);
    void Release();
    void Kick(Vec2 target, float speed, float minVolume, float maxVolume);
    void UpdatePenalty();
    void ShakeCamera() const;
    void TakePenalty();

    VirtualJoystick& _movingStick;
    Collider& _ownCollider;
    Collider& _dribbleInfluence;
    Collider& _turningCheck;

    float _playerSpeed = 0;
    double _stunnedUntil = 0;
    double _passRequestUntil = 0;
    double _shotRequestUntil = 0;
    bool _shooting = false;
    bool _isControllingBall = false;
    float _colliderTimer = 0;
    float _noTouchTimer = 0;
    int _maxTouches = 999;
    /// The course of his last kick while it is on its way out of his reach: it is not his to take back or kick again,
    /// and a press meanwhile is one without the ball.
    std::optional<Vec2> _kickOnItsWay;

    Penalty _penalty = Penalty::None;
    Vec2 _penaltyBallPosition{0, 0};
    Vec2 _penaltyAimDirection{0, 1};
    std::optional<Vec2> _penaltyCameraBasePosition;
};

}  // namespace pitchmoor
