/*
 * Runs a team-mate frame by frame: it settles who has the ball, then either handles possession or
 * moves him without it. With the ball, a user's request comes first, then a dribble under way,
 * then a new decision once its time has come. Kicks and lost balls end in ReleaseBallControl,
 * which clears his possession state and suspends his colliders. Timers are compared with the game
 * time, except for the control grace, which is counted down.
 */
#include "match/ai/teammate_behaviour.h"

#include "engine/core/random.h"
#include "engine/math/smooth_damp.h"
#include "engine/stage/camera.h"
#include "match/ai/legacy/legacy_teammate_behaviour.h"
#include "match/pitch/ball.h"
#include "match/pitch/ingame_settings.h"
#include "match/pitch/kicking.h"
#include "match/pitch/new_player_controller.h"
#include "services/cloud_connection.h"

namespace pitchmoor {

using namespace Pitch;
using namespace TeammateDecisionUtility;

namespace {

/// Small and at his feet, so that he does not trap every shot that flies past him. An older team-mate is handed it.
constexpr Collider::Shape kInfluenceZone{.radius = 0.3f, .offset = {0, 0.75f}, .isTrigger = true};

constexpr float kDribbleSpeedFactor = 1.15f;
constexpr float kTurningTouchSpeedFactor = 1.35f;
/// With the lane to the goal scoring less than this, he sets off in a burst.
constexpr float kBlockedGoalLane = 0.35f;

// A kick is hit harder the further it has to go.
constexpr Vec2 kPassPowerRange{0.45f, 0.82f};
constexpr float kFullPassDistance = 12;
constexpr Vec2 kShotPowerRange{0.9f, 1.45f};

}  // namespace

TeammateBehaviour::TeammateBehaviour(Node& node, const TeammateSettings& settings)
    : TeammateBase(node, {AddTurningCheck(node), &node.Add<Collider>(kInfluenceZone)}), _settings(settings) {}

// Possession itself stays as it is; only the dribble ends. With the velocity at zero he sets off
// from rest afterwards instead of carrying on at his old speed.
void TeammateBehaviour::ApplyTackleStun(float duration) {
    Stun(duration);
    _dribble.reset();
    _currentMoveVelocity = {0, 0};
}

// The tackle time is set on top of the suspended colliders because CanTakeBall also goes by
// distance, which would give him the ball straight back.
void TeammateBehaviour::LoseBall() {
    if (!_hasBall) return;
    ReleaseBallControl();
    _tackledUntil = Time::Now() + _settings._colliderRecoveryTime;
}

void TeammateBehaviour::PassToReceiver(const Node& receiver) {
    PassTo(GetLeadPassTarget(receiver));
}

void TeammateBehaviour::KeepBallInFront() {
    if (_hasBall && !Ball::Instance->IsAttachedTo(&GetNode()))
        Ball::Instance->AttachToCarrier(&GetNode(), {0, _settings._dribbleDistance});
}

// Resets his own state only and leaves the ball's carrier alone. It may run every frame while
// someone else has the ball, so it has to stay harmless when repeated.
void TeammateBehaviour::ClearPossession() {
    _hasBall = false;
    _controlGraceTimer = 0;
    _consecutiveDribbles = 0;
    _dribble.reset();
    StopReceivingPass();
}

void TeammateBehaviour::OnCreate() {
    // The choice between the two generations is made once, when he is created. His own colliders
    // and updates are switched off before the older behaviour is attached to the same node.
    if (!CloudConnection::UseLegacyMatchAI()) return;
    SetColliderState(false);
    SetEnabled(false);
    LegacyTeammateBehaviour::Attach(GetNode(), *this);
}

void TeammateBehaviour::OnEnable() {
    ClearPossession();
    StopLockedInBehindRun();
    _lastDecision = TeammateActionDecision::None();
    _nextDecisionTime = _nextOffBallDecisionTime = _escapeSpeedBoostUntil = _tackledUntil = 0;
    // The lowest value makes the minimum possession time count as long past until a first touch
    // sets a real time.
    _possessionAcquiredTime = std::numeric_limits<float>::lowest();
    _currentMoveVelocity = _lastDribbleDirection = {0, 0};
    ResetSenses();
}

void TeammateBehaviour::Update() {
    RefreshWorld(/*force=*/false);
    // The world is refreshed even during a stun, so he does not wake up to old lists. A frame
    // without time has to stop here, because the velocity estimates divide by it.
    if (IsStunned() || Time::DeltaTime() <= 0) return;

    UpdateReceiverVelocityEstimates();
    UpdateColliderRecovery();
    // Possession is settled before the branch below, so a ball won or lost in this frame is acted
    // on at once.
    UpdateBallControl();
    if (_hasBall) {
        HandlePossession();
    } else if (!HandleIncomingPass()) {
        HandleOffBallMovement();
    }
    HandleTurningTouch();
}

// The user's control and another carrier both end his possession without any grace. Otherwise each
// frame in which he can take the ball refills the grace timer, and it runs down only while the
// ball is out of his reach.
void TeammateBehaviour::UpdateBallControl() {
    const Ball& ball = *Ball::Instance;
    const bool carriedByAnother = ball.GetCarrier() && ball.GetCarrier() != &GetNode();
    if (!ball.IsInPlay() || NewPlayerController::Instance->HasBallControl() || carriedByAnother)
        return ClearPossession();
    if (CanTakeBall()) return TakeBall();
    if (_hasBall && (_controlGraceTimer -= Time::DeltaTime()) <= 0) ClearPossession();
}

bool TeammateBehaviour::CanTakeBall() const {
    // Comes before the other tests, so after a tackle not even a ball that touches him is his.
    if (Time::Now() < _tackledUntil) return false;
    const Ball& ball = *Ball::Instance;
    const float reach = IsReceivingPass() ? _settings._receptionControlDistance : _settings._controlDistance;
    return ball.IsAttachedTo(&GetNode()) || Distance(ball.GetPosition(), Position()) <= reach || IsTouchingBall();
}

bool TeammateBehaviour::IsTouchingBall() const {
    const Collider& ball = Ball::Instance->GetCollider();
    return _dribbleInfluence->IsTouching(ball) || _ownCollider.IsTouching(ball);
}

// Runs in each frame that the ball is within reach, not just on the first touch. Everything after
// the early return belongs to the first touch: repeated every frame, it would keep pushing the
// next decision away and he would never decide.
void TeammateBehaviour::TakeBall() {
    const bool hadBall = std::exchange(_hasBall, true);
    _controlGraceTimer = _settings._controlGraceTime;
    StopReceivingPass();
    StopLockedInBehindRun();
    KeepBallInFront();
    if (hadBall) return;

    _possessionAcquiredTime = Time::Now();
    _nextDecisionTime = Time::Now() + _settings._firstTouchDecisionDelay;
    _lastDecision = TeammateActionDecision::None();
    _currentMoveVelocity = {0, 0};
}

void TeammateBehaviour::HandleTurningTouch() {
    Ball& ball = *Ball::Instance;
    if (_hasBall || IsReceivingPass() || !_turningCheck.IsTouching(ball.GetCollider())) return;
    ball.MoveToTarget(
        GetTurningTouchTarget(GetNode()),
        IngameSettings::Instance->GetDribblingAccuracy(_ingameStats.Dribbling) * kTurningTouchSpeedFactor);
}

void TeammateBehaviour::HandlePossession() {
    _lookAtBallBehaviour.SetEnabled(false);
    const bool passRequested = NewPlayerController::HasActivePassRequest();
    if (passRequested || NewPlayerController::HasActiveShotRequest()) {
        // Both requests are used up although only one is served, and a pass wins over a shot.
        // Otherwise the other would still be waiting after the ball has gone.
        NewPlayerController::ClearPassRequest();
        NewPlayerController::ClearShotRequest();
        return passRequested ? PassToReceiver(User()) : ShootAtGoal(GetContextualShotTarget());
    }
    // A dribble holds back new decisions even when the decision time has passed; only a user's
    // request cuts in earlier.
    if (_dribble) return ContinueDribble();
    if (Time::Now() < _nextDecisionTime) return ContinueDecisionCooldownDribble();

    _lastDecision = GetBestPossessionDecision();
    _nextDecisionTime = Time::Now() + _settings._decisionInterval;
    ExecuteDecision(_lastDecision);
}

void TeammateBehaviour::ExecuteDecision(const TeammateActionDecision& decision) {
    switch (decision.Type) {
        case TeammateActionType::Dribble: return StartDribble(decision.Target);
        case TeammateActionType::Pass: return PassTo(decision.Target);
        case TeammateActionType::Shoot: return ShootAtGoal(decision.Target);
        case TeammateActionType::None: return StartDribble(CreateFallbackDribbleDecision(CreateContext()).Target);
    }
}

void TeammateBehaviour::StartDribble(Vec2 target) {
    const TeammateDecisionContext context = CreateContext();
    target = ClampToWorld(context, target);
    // Taken after the clamping, so it is the way he really goes. A target on his own position
    // keeps the earlier direction.
    _lastDribbleDirection = DirectionOr(target - Position(), _lastDribbleDirection);
    if (GetClosestOpponentDistance(context, Position()) <= _settings._opponentAvoidanceDistance ||
        GetGoalLaneScore(context) < kBlockedGoalLane)
        _escapeSpeedBoostUntil = Time::Now() + _settings._escapeSpeedBoostDuration;

    const float commitTime = Random::Range(_settings._minimumDribbleCommitTime, _settings._maximumDribbleCommitTime);
    _dribble = {target, Time::Now() + commitTime};
    // Counts up over one possession and goes back to zero in ClearPossession.
    ++_consecutiveDribbles;
}

void TeammateBehaviour::ContinueDribble() {
    MoveToTarget(_dribble->target, Time::Now() < _escapeSpeedBoostUntil ? _settings._escapeSpeedBoostMultiplier : 1);
    if (HasReached(_dribble->target) || Time::Now() >= _dribble->until) _dribble.reset();
}

void TeammateBehaviour::ContinueDecisionCooldownDribble() {
    MoveToTarget(Position() + kFar * DirectionOr(_lastDribbleDirection, GetAttackDirection()), 1);
}

// The velocity is carried from frame to frame for the smoothing, so anything that should stop him
// has to reset it. Both the target and the smoothed step are kept within the bounds, since the
// view may have moved past him.
void TeammateBehaviour::MoveToTarget(Vec2 target, float speedFactor) {
    const Rect view = Camera::Instance->GetView();
    const Vec2 from = Position();
    const Vec2 to = ClampToWorld(view, _settings._boundsMargin, target);
    const float topSpeed = GetMoveSpeed() * _settings._speedMultiplier * kDribbleSpeedFactor * speedFactor;
    const Vec2 next = SmoothDamp(from, to, _currentMoveVelocity, _settings._possessionMovementSmoothTime, topSpeed,
                                 Time::DeltaTime());
    StepTo(ClampToWorld(view, _settings._boundsMargin, next));
    TurnTowards(GetNode(), to - from, Time::DeltaTime() * _settings._possessionTurnSpeed);
}

// At 6 units the distance share is halfway, which gives 0.635 of his passing power before the
// speed setting. That setting counts only between 0.5 and 1.
void TeammateBehaviour::PassTo(Vec2 target) {
    const float share = Lerp(kPassPowerRange.x, kPassPowerRange.y, Distance(Position(), target) / kFullPassDistance);
    Kick(target, Clamp(_settings._passSpeedMultiplier, 0.5f, 1.0f) * share *
                     IngameSettings::Instance->GetPassingPower(_ingameStats.PassingPower));
}

// Power grows with the distance to the goal, not to the target: half the one-on-one distance gives
// 1.175 and the full distance 1.45. The lower limit of 0.01 avoids a division by zero.
void TeammateBehaviour::ShootAtGoal(Vec2 target) {
    const float share = Lerp(kShotPowerRange.x, kShotPowerRange.y,
                             Distance(Position(), kGoal) / std::fmax(_settings._oneOnOneShotDistance, 0.01f));
    Kick(target,
         share * IngameSettings::Instance->GetShotPower(_ingameStats.ShotPower) * _settings._shotSpeedMultiplier);
}

// Clearing possession first also ends the dribble, which is why the target is passed by value.
void TeammateBehaviour::Kick(Vec2 target, float speed) {
    ReleaseBallControl();
    // The ball is still attached and turns with him, so it leaves on the target's side.
    FaceTarget(target);
    Ball::Instance->SetLastTouched(&GetNode());
    Ball::Instance->MoveToTarget(target, speed);
}

// Undoes what HandlePossession switched off, so that he watches the ball again.
void TeammateBehaviour::ReleaseBallControl() {
    ClearPossession();
    StartRecoveryWindow();
    _lookAtBallBehaviour.SetEnabled(true);
}

}  // namespace pitchmoor
