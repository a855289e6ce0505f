#include "engine/canvas/virtual_joystick.h"
#include "engine/math/noise.h"
#include "engine/stage/camera.h"
#include "match/audio_manager.h"
#include "match/pitch/ball.h"
#include "match/pitch/kicking.h"
#include "match/pitch/new_player_controller.h"
#include "match/pitch/pitch_plan.h"
#include "match/pitch/user_attributes.h"

namespace pitchmoor {

using namespace Pitch;

namespace {

constexpr float kSupportRequestDuration = 0.8f;

constexpr float kAimlessPassPower = 0.75f;

// A shot is hit harder from further out.
constexpr float kClosestShotPower = 0.8f;
constexpr float kShotPowerByDistance = 1.55f;

constexpr float kPenaltyRunUpSpeed = 8;
/// Foot to ball, so that even a weak kick is clear of his control zone before it comes back on.
constexpr float kPenaltyKickDistance = 0.8f;
constexpr float kPenaltyKickTolerance = 0.02f;
/// Placed rather than blasted: even the best player's reaches the keeper slowly enough to be held when he gets to
/// it. Still quick enough to leave the control zone before it comes back on.
constexpr float kPenaltyShotPowerMultiplier = 0.55f;
constexpr float kPenaltyAimShakeAmount = 0.05f;
constexpr double kPenaltyAimShakeSpeed = 18;

}  // namespace

void NewPlayerController::OnPass() {
    if (_penalty != Penalty::None) return;
    if (!CanKick(/*isPass=*/true)) return Request(_passRequestUntil);

    Release();
    const Node* receiver = FindPassReceiver(GetNode());
    const Vec2 target =
        receiver ? receiver->GetPosition() : GetNode().GetUp() * kFar + Vec2(DrawMiss(UserAttributes::PassSpread()), 0);
    Kick(target, UserAttributes::PassPower() * (receiver ? 1 : kAimlessPassPower), 0.55f, 0.65f);
}

void NewPlayerController::OnShoot() {
    if (_penalty != Penalty::None) {
        _penalty = Penalty::RunUp;
        return ClearRequests();
    }
    if (!CanKick(/*isPass=*/false)) return Request(_shotRequestUntil);

    Release();
    _shooting = true;
    const float ratio = GetShotRange(GetNode().GetPosition());
    const Vec2 target = kGoal + GetNode().GetUp() * kFar + Vec2(DrawMiss(UserAttributes::ShotSpread()), 0);
    Kick(target, UserAttributes::ShotPower() * (kShotPowerByDistance * ratio + kClosestShotPower), 1, 1);
}

void NewPlayerController::Request(double& until) {
    ClearRequests();
    until = Time::Now() + kSupportRequestDuration;
}

void NewPlayerController::Kick(Vec2 target, float speed, float minVolume, float maxVolume) {
    Ball::Instance->MoveToTarget(target, speed);
    if (const Vec2 course = Normalized(Ball::Instance->GetVelocity()); course != Vec2(0)) _kickOnItsWay = course;
    OnTouchBall();
    AudioManager::Instance->PlayClip(SoundType::Ball, 0.8f, 1, minVolume, maxVolume);
}

void NewPlayerController::SetPenaltyMode(bool enabled, Vec2 ballPosition) {
    _penalty = enabled ? Penalty::Aiming : Penalty::None;
    _penaltyBallPosition = ballPosition;
    _movingStick.LeanKeysFrom(std::nullopt);
    if (!enabled) return ShakeCamera();

    if (const Vec2 toGoal = Normalized(kGoal - GetNode().GetPosition()); toGoal != Vec2(0)) {
        _penaltyAimDirection = toGoal;
        GetNode().SetUp(toGoal);
    }
    if (!_penaltyCameraBasePosition) _penaltyCameraBasePosition = Camera::Instance->GetNode().localPosition;
    ClearRequests();
}

void NewPlayerController::UpdatePenalty() {
    if (_penalty == Penalty::Aiming) Ball::Instance->PlaceAt(_penaltyBallPosition);
    ReadKeys();
    ShakeCamera();

    const Vec2 input = _movingStick.GetInput();
    if (_penalty == Penalty::Aiming && SquaredLength(input) > 0.001f) _penaltyAimDirection = Normalized(input);
    // At the keys the aim leans from where it is: a press of one key alone would turn it square to the goal.
    _movingStick.LeanKeysFrom(_penalty == Penalty::Aiming ? std::optional(_penaltyAimDirection) : std::nullopt);
    Node& self = GetNode();
    self.SetUp(_penaltyAimDirection);
    if (_penalty == Penalty::Aiming) return;

    const Vec2 kickPoint = _penaltyBallPosition - _penaltyAimDirection * kPenaltyKickDistance;
    self.SetPosition(MoveTowards(self.GetPosition(), kickPoint, kPenaltyRunUpSpeed * Time::DeltaTime()));
    if (Distance(self.GetPosition(), _penaltyBallPosition) <= kPenaltyKickDistance + kPenaltyKickTolerance)
        return TakePenalty();
    // His last step overlaps the ball, which must wait for the kick.
    _ownCollider.SetEnabled(false);
}

void NewPlayerController::ShakeCamera() const {
    if (!_penaltyCameraBasePosition) return;
    const auto time = static_cast<float>(std::fmod(Time::RealNow() * kPenaltyAimShakeSpeed, 1024));
    const Vec2 noise{PerlinNoise(time, 0), PerlinNoise(0, time)};
    const float amount = _penalty == Penalty::Aiming ? kPenaltyAimShakeAmount : 0;
    Camera::Instance->GetNode().localPosition = *_penaltyCameraBasePosition + 2.0f * (noise - 0.5f) * amount;
}

void NewPlayerController::TakePenalty() {
    SetPenaltyMode(false, _penaltyBallPosition);
    Release();
    _shooting = true;
    Ball::Instance->PlaceAt(_penaltyBallPosition);

    const Vec2 aim = _penaltyAimDirection;
    const Vec2 target = kGoal + aim * kFar + Vec2(-aim.y, aim.x) * DrawMiss(UserAttributes::ShotSpread());
    Kick(target, UserAttributes::ShotPower() * kPenaltyShotPowerMultiplier, 1, 1);
}

}  // namespace pitchmoor
