/*
 * Lets the user walk a figure with the stick, and pass or shoot by key or by direct call. OnPass
 * and OnShoot go through TryRelease, which demands the ball at his feet, and then through Kick,
 * which spends a touch; running into the ball spends one too. _maxTouches is both allowance and
 * counter, and possession is lost when it drops below zero or stays at zero too long. In the
 * standard dribbling mode Update attaches the ball to him, and TryRelease must detach it before a
 * kick.
 */
#include "match/ai/legacy/player_controller.h"

#include "engine/canvas/keyboard.h"
#include "engine/canvas/virtual_joystick.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/stage/camera.h"
#include "match/audio_manager.h"
#include "match/pitch/ball.h"
#include "match/pitch/highlight_generator.h"
#include "match/pitch/kicking.h"
#include "match/pitch/pitch_figure.h"
#include "match/pitch/pitch_plan.h"
#include "match/pitch/user_attributes.h"

namespace pitchmoor {

using namespace Pitch;

namespace {

constexpr Collider::Shape kBallCheckZone{.radius = 0.6f, .offset = {0, 1.1f}, .isTrigger = true};
constexpr Collider::Shape kTurningBox{.size = {1.8f, 0.3f}, .offset = {0, 0.1f}, .isTrigger = true};

constexpr int kUnlimitedTouches = 9999;
constexpr float kSecondsWithoutTouches = 5;
constexpr float kColliderRecoverySeconds = 0.1f;
constexpr float kAimlessPassPower = 0.75f;
constexpr Vec2 kShotPowerRange{0.4f, 2.35f};

constexpr float kSlowMotionScale = 0.1f;
constexpr float kNormalSize = kViewSize.y / 2;
constexpr float kCloseSize = kNormalSize / 1.1f;

/// Sizes are half the view's height.
Routine Zoom(Vec2 to, float fromSize, float toSize, float duration) {
    constexpr float kSteps = 200;
    // Read once, so that all steps are measured from the same place. The last step is 199 of 200,
    // which ends the move at 99.5 per cent.
    const Vec2 from = Camera::Instance->GetNode().GetPosition();
    for (float step = 0; step < kSteps; ++step) {
        Camera::Instance->SetHalfHeight(Lerp(fromSize, toSize, step / kSteps));
        Camera::Instance->GetNode().SetPosition(Lerp(from, to, step / kSteps));
        co_await Seconds(duration / kSteps);
    }
}

}  // namespace

PlayerController::PlayerController(Node& node, const VirtualJoystick& movingStick)
    : Component(node),
      _movingStick(movingStick),
      _ownCollider(node.Get<PitchFigure>()->GetBody()),
      _ballCheck(node.Add<Collider>(kBallCheckZone)),
      _turningCheck(node.Add<Collider>(kTurningBox)) {}

void PlayerController::SetShirtColor(Color color) {
    GetNode().Get<PitchFigure>()->SetShirtColor(color);
}

void PlayerController::SetPlayerName(std::string_view lastName) {
    GetNode().Get<PitchFigure>()->SetName(lastName);
}

void PlayerController::SetMaxTouches(int touches) {
    // Unlimited is only a large count that still runs down. Zero cannot be stored as it is, since
    // it means that the last touch is spent.
    _maxTouches = touches == 0 ? kUnlimitedTouches : touches;
}

void PlayerController::OnTouchBall() {
    // With a limit of 2 the count goes to 1, then 0, and the third touch loses the ball.
    if (--_maxTouches < 0) IngameEvents::InvokeOnPossessionLost();
}

void PlayerController::OnPass() {
    if (!TryRelease()) return;
    // Keeps his body from meeting the ball as it leaves, which would count as another touch.
    // RecoverColliders switches it on again.
    _ownCollider.SetEnabled(false);

    const Node* receiver = FindPassReceiver(GetNode());
    // A receiver gets the ball where he stands now, with no lead. Without one it goes far ahead
    // along his facing, with a random miss in x and less power.
    const Vec2 target =
        receiver ? receiver->GetPosition() : GetNode().GetUp() * kFar + Vec2(DrawMiss(UserAttributes::PassSpread()), 0);
    if (receiver) Log::Info("({:.2f}, {:.2f})", target.x, target.y);
    Kick(target, UserAttributes::PassPower() * (receiver ? 1 : kAimlessPassPower), 0.55f, 0.65f);
}

void PlayerController::OnShoot() {
    if (!TryRelease()) return;
    // Makes OnCollisionEnter ignore the ball while it leaves him. It stays set until
    // ShowShotInSlowMotion ends or he is enabled again.
    _shooting = true;
    const float share = Lerp(kShotPowerRange.x, kShotPowerRange.y, GetShotRange(GetNode().GetPosition()));
    Kick(kGoal + GetNode().GetUp() * kFar + Vec2(DrawMiss(UserAttributes::ShotSpread()), 0),
         UserAttributes::ShotPower() * share, 1, 1);
}

Routine PlayerController::ShowShotInSlowMotion() {
    const Camera& camera = *Camera::Instance;
    Time::SetScale(kSlowMotionScale);
    _ownCollider.SetEnabled(false);
    StartRoutine(Zoom((GetNode().GetPosition() + kGoal) / 2.0f, kNormalSize, kCloseSize, 0.02f));
    co_await Seconds(0.15f);
    co_await Seconds(0.1f);

    // The slow scale lasts until this line is reached.
    Time::SetScale(1);
    // Starts from the height the camera has now, as the first zoom need not have run its course.
    // The target is the camera's own place, so only the size changes.
    StartRoutine(Zoom(camera.GetNode().GetPosition(), camera.GetView().height / 2, kNormalSize, 0.1f));
    _shooting = false;
}

void PlayerController::OnEnable() {
    _shooting = false;
    _ownCollider.SetEnabled(true);
    _ballCheck.SetEnabled(true);
    _noTouchTimer = kSecondsWithoutTouches;
    _hg = Scene::Find<HighlightGenerator>();
    ListenWhileEnabled(_ownCollider.OnCollisionEnter, this, &PlayerController::OnCollisionEnter);
}

void PlayerController::Update() {
    Ball& ball = *Ball::Instance;
    if (IsBallAtFeet() && !ball.IsAttachedTo(&GetNode()) && IsStandard()) {
        ball.SetParent(true);
        _ballCheck.SetEnabled(false);
    }
    RecoverColliders();
    // The time runs only while the count is exactly zero, because the left side is tested first.
    // OnEnable alone refills it, so a new allowance of touches does not.
    if (_maxTouches == 0 && (_noTouchTimer -= Time::DeltaTime()) < 0) IngameEvents::InvokeOnPossessionLost();
    // The keys come before Walk, so a kick uses the facing from before this frame's turn.
    if (Keyboard::WasPressed("Space")) OnPass();
    if (Keyboard::WasPressed("W")) OnShoot();
    Walk();

    if (_turningCheck.IsTouchingAny()) PlayTouchSound();
    if (_turningCheck.IsTouching(ball.GetCollider())) PlayTurningTouch(GetNode(), UserAttributes::TouchSpeed());
}

int PlayerController::UpdateOrder() const {
    return kUserOrder;
}

void PlayerController::RecoverColliders() {
    // While the body collider is on, the lines below refill the timer at each call. The countdown
    // of 0.1 seconds therefore begins when something switches that collider off.
    if (!_ownCollider.IsEnabled() && _colliderTimer > 0) {
        _colliderTimer -= Time::DeltaTime();
        return;
    }
    _ownCollider.SetEnabled(true);
    _ballCheck.SetEnabled(true);
    _colliderTimer = kColliderRecoverySeconds;
}

void PlayerController::Walk() {
    if (!_movingStick.IsPressed()) return;
    // With one touch left he can turn and kick but no longer walk: under a limit of 2 he is rooted
    // after the first touch.
    const float speed = _maxTouches < 2 ? 0 : UserAttributes::Speed();
    GetNode().localPosition += _movingStick.GetInput() * Time::DeltaTime() * speed;
    GetNode().SetUp(_movingStick.GetInput());
}

void PlayerController::OnCollisionEnter(const Collision& collision) {
    if (_shooting || !collision.other.GetNode().HasTag(kBallTag)) return;
    Ball::Instance->MoveToTarget(GetNode().GetUp() * kFar, UserAttributes::TouchSpeed());
    OnTouchBall();
}

bool PlayerController::IsStandard() const {
    // Without a highlight generator the mode counts as not standard, and the ball is never
    // attached.
    return _hg && _hg->GetDribblingMode() == DribblingMode::Standard;
}

bool PlayerController::IsBallAtFeet() const {
    return _ballCheck.IsTouching(Ball::Instance->GetCollider());
}

bool PlayerController::TryRelease() {
    if (!IsBallAtFeet()) return false;
    if (IsStandard()) {
        Ball::Instance->SetParent(false);
        _ballCheck.SetEnabled(false);
    }
    return true;
}

void PlayerController::Kick(Vec2 target, float speed, float minVolume, float maxVolume) {
    // The ball is sent before the touch is counted, so even the kick that exceeds the limit is
    // played.
    Ball::Instance->MoveToTarget(target, speed);
    OnTouchBall();
    AudioManager::Instance->PlayClip(SoundType::Ball, 0.8f, 1, minVolume, maxVolume);
}

}  // namespace pitchmoor
