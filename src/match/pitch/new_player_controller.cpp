#include "match/pitch/new_player_controller.h"

#include "engine/canvas/keyboard.h"
#include "engine/canvas/virtual_joystick.h"
#include "match/pitch/ball.h"
#include "match/pitch/dribbling_mode_toggle.h"
#include "match/pitch/ingame_events.h"
#include "match/pitch/kicking.h"
#include "match/pitch/pitch_figure.h"
#include "match/pitch/pitch_plan.h"
#include "match/pitch/user_attributes.h"

namespace pitchmoor {

using namespace Pitch;

namespace {

constexpr float kDribbleDistance = 1.4f;
constexpr float kDribbleFollowSpeed = 16;
constexpr float kDribbleStopDistance = 0.08f;
/// A kick in advanced dribbling reaches a quarter further than the ball sits in standard: the ball runs free of him
/// there, and a late hand finds it a stride away.
constexpr float kAdvancedReach = kDribbleDistance * 1.25f;

constexpr int kUnlimitedTouches = 9999;
constexpr float kSecondsWithoutTouches = 5;
constexpr float kColliderRecoverySeconds = 0.1f;
constexpr float kTackledSeconds = 0.25f;

/// Wide enough to keep the ball through a turn, and short enough for the softest kick to get away.
constexpr Collider::Shape kControlZone{.radius = 1.3f, .offset = {0, 0.3f}, .isTrigger = true};
/// Across his path just ahead of his feet: it gathers in a ball that would slip past, and knocks on the one that he
/// runs onto before it meets his body, so that the ball runs ahead of a quick player rather than under him.
constexpr Collider::Shape kTurningBox{.size = {2.6f, 0.6f}, .offset = {0, 0.5f}, .isTrigger = true};
/// Beyond this a ball touches none of his zones, with a stride to spare.
constexpr float kClearOfHim = kControlZone.radius + kControlZone.offset.y + kBallRadius + 0.5f;
/// Slower than this, or turned further than 30° off the course it was given, a kick has been stopped or deflected.
constexpr float kKickSpeed = 2;
constexpr float kKickCourseCosine = 0.87f;

bool IsAdvanced() {
    return DribblingModeToggle::CurrentMode() == DribblingMode::Advanced;
}

}  // namespace

NewPlayerController::NewPlayerController(Node& node, VirtualJoystick& movingStick)
    : Component(node),
      _movingStick(movingStick),
      _ownCollider(node.Get<PitchFigure>()->GetBody()),
      _dribbleInfluence(node.Add<Collider>(kControlZone)),
      _turningCheck(node.Add<Collider>(kTurningBox)) {}

void NewPlayerController::SetMaxTouches(int touches) {
    _maxTouches = touches == 0 ? kUnlimitedTouches : touches;
}

bool NewPlayerController::HasBallControl() const {
    const Ball& ball = *Ball::Instance;
    if (!_isControllingBall) return false;
    if (ball.GetCarrier()) return ball.GetCarrier() == &GetNode();
    return !IsAdvanced() || (ball.GetLastTouched() == &GetNode() && IsBallWithinAdvancedReach());
}

bool NewPlayerController::IsPlayingBall() const {
    return HasBallControl() && (!IsAdvanced() || _turningCheck.IsTouching(Ball::Instance->GetCollider()));
}

bool NewPlayerController::CanKick(bool isPass) const {
    const Ball& ball = *Ball::Instance;
    if (!ball.IsInPlay() || IsKickOnItsWay()) return false;

    const Vec2 toBall = ball.GetPosition() - GetNode().GetPosition();
    if (IsAdvanced())
        return IsBallWithinAdvancedReach() && (SquaredLength(toBall) <= 0.0001f || Dot(GetNode().GetUp(), toBall) > 0);
    // A ball at rest on the dribble point may lie just beyond it, and must still be his to pass.
    if (isPass) return Length(toBall) <= kDribbleDistance + (_isControllingBall ? kDribbleStopDistance : 0);
    return _isControllingBall || _dribbleInfluence.IsTouching(ball.GetCollider());
}

void NewPlayerController::ApplyTackleStun(float duration) {
    _playerSpeed = 0;
    _stunnedUntil = std::fmax(_stunnedUntil, Time::Now() + std::fmax(duration, 0));
}

void NewPlayerController::OnEnable() {
    SetPenaltyMode(false, {0, 0});
    _shooting = _isControllingBall = false;
    _penaltyAimDirection = {0, 1};
    _noTouchTimer = kSecondsWithoutTouches;
    _stunnedUntil = 0;
    _colliderTimer = 0;
    _kickOnItsWay.reset();
    ClearRequests();
    _ownCollider.SetEnabled(true);
    _dribbleInfluence.SetEnabled(true);
    ListenWhileEnabled(_ownCollider.OnCollisionEnter, this, &NewPlayerController::OnCollisionEnter);
}

void NewPlayerController::Update() {
    // Keys and stick must not act behind the tutorial or the pause.
    if (Time::DeltaTime() <= 0) return;

    RecoverColliders();
    if (IsStunned()) {
        _playerSpeed = 0;
        return;
    }
    if (_penalty != Penalty::None) return UpdatePenalty();

    if (_maxTouches == 0 && (_noTouchTimer -= Time::DeltaTime()) < 0) IngameEvents::InvokeOnPossessionLost();
    FollowKick();
    ReadKeys();
    Walk();
    IsAdvanced() ? DribbleAdvanced() : DribbleStandard();
}

int NewPlayerController::UpdateOrder() const {
    return kUserOrder;
}

void NewPlayerController::RecoverColliders() {
    if (_colliderTimer > 0) {
        _colliderTimer -= Time::DeltaTime();
        return;
    }
    _shooting = false;
    _ownCollider.SetEnabled(true);
    _dribbleInfluence.SetEnabled(true);
}

void NewPlayerController::LetGo(float seconds) {
    _isControllingBall = false;
    _dribbleInfluence.SetEnabled(false);
    _colliderTimer = std::fmax(_colliderTimer, seconds);
}

void NewPlayerController::LoseBall() {
    // Dribbling the advanced way, the ball is never held at his feet to be pulled back, and he keeps his control.
    if (_isControllingBall && !IsAdvanced()) LetGo(kTackledSeconds);
}

void NewPlayerController::Release() {
    ClearRequests();
    LetGo(kColliderRecoverySeconds);
    _ownCollider.SetEnabled(false);
    Ball::Instance->DetachFromCarrier();
    Ball::Instance->SetLastTouched(&GetNode());
}

void NewPlayerController::ReadKeys() {
    if (Keyboard::WasPressed("Space")) OnPass();
    if (Keyboard::WasPressed("W")) OnShoot();
}

void NewPlayerController::Walk() {
    if (!_movingStick.IsPressed()) return;

    const Vec2 input = _movingStick.GetInput();
    _playerSpeed = _maxTouches < 2 ? 0 : UserAttributes::Speed();
    const Vec2 to = GetNode().localPosition + input * Time::DeltaTime() * _playerSpeed;
    GetNode().localPosition = {Clamp(to.x, kUserLowestCorner.x, kUserHighestCorner.x),
                               Clamp(to.y, kUserLowestCorner.y, kUserHighestCorner.y)};
    if (SquaredLength(input) > 0.001f) GetNode().SetUp(input);
}

void NewPlayerController::DribbleStandard() {
    Ball& ball = *Ball::Instance;
    const bool free = ball.IsInPlay() && (!ball.GetCarrier() || ball.GetCarrier() == &GetNode());
    if (!free || _kickOnItsWay || !_dribbleInfluence.IsTouching(ball.GetCollider())) {
        _isControllingBall = false;
        return;
    }
    if (!std::exchange(_isControllingBall, true)) {
        ClearRequests();
        OnTouchBall();
    }

    const Vec2 dribblePoint = GetNode().GetPosition() + GetNode().GetUp() * kDribbleDistance;
    const float gap = Distance(ball.GetPosition(), dribblePoint);
    gap <= kDribbleStopDistance ? ball.Stop()
                                : ball.MoveToTarget(dribblePoint, std::fmax(gap * kDribbleFollowSpeed, _playerSpeed));
}

void NewPlayerController::DribbleAdvanced() {
    // While his body is out of the way of a kick, so is his turning box.
    if (!_ownCollider.IsEnabled() || _kickOnItsWay || !_turningCheck.IsTouchingAny()) return;
    PlayTouchSound();

    Ball& ball = *Ball::Instance;
    if (!ball.IsInPlay() || !_turningCheck.IsTouching(ball.GetCollider())) return;
    Node& self = GetNode();
    _isControllingBall = true;
    ball.SetLastTouched(&self);
    PlayTurningTouch(self, UserAttributes::TouchSpeed());
}

void NewPlayerController::OnCollisionEnter(const Collision& collision) {
    if (!IsAdvanced() || !collision.other.GetNode().HasTag(kBallTag) || _penalty != Penalty::None || _shooting ||
        _kickOnItsWay)
        return;
    Ball::Instance->MoveToTarget(GetNode().GetUp() * kFar, UserAttributes::TouchSpeed());
    _isControllingBall = true;
    OnTouchBall();
}

bool NewPlayerController::IsBallWithinAdvancedReach() const {
    return SquaredLength(Ball::Instance->GetPosition() - GetNode().GetPosition()) <= kAdvancedReach * kAdvancedReach;
}

bool NewPlayerController::IsKickOnItsWay() const {
    if (!_kickOnItsWay) return false;
    const Ball& ball = *Ball::Instance;
    const Vec2 velocity = ball.GetVelocity();
    return ball.IsInPlay() && !ball.GetCarrier() && ball.GetLastTouched() == &GetNode() &&
           Distance(ball.GetPosition(), GetNode().GetPosition()) <= kClearOfHim && Length(velocity) >= kKickSpeed &&
           Dot(Normalized(velocity), *_kickOnItsWay) >= kKickCourseCosine;
}

void NewPlayerController::FollowKick() {
    if (!IsKickOnItsWay()) _kickOnItsWay.reset();
}

void NewPlayerController::OnTouchBall() {
    if (--_maxTouches < 0) IngameEvents::InvokeOnPossessionLost();
}

}  // namespace pitchmoor
