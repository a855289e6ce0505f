/*
 * Moves one defender and lets him win the ball. In an update a stun or a dead ball comes first and
 * brings him to a stop, then a running lunge, and only then do his timers run and the role from
 * the shared Defence get played. The roles choose a point and a pace, and MoveAgent turns these
 * into velocity, position and facing. The ball is cleared from a tackle, a lunge or a collision,
 * and a finished lunge leaves a stun, a cooldown and a new patience behind.
 */
#include "match/ai/opponent_behaviour.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/stage/camera.h"
#include "match/ai/legacy/legacy_opponent_behaviour.h"
#include "match/pitch/ball.h"
#include "match/pitch/ingame_settings.h"
#include "match/pitch/new_player_controller.h"
#include "match/pitch/pitch_figure.h"
#include "match/pitch/pitch_plan.h"
#include "services/cloud_connection.h"

namespace pitchmoor {

using namespace Pitch;

namespace {

constexpr float kClearLockSeconds = 0.15f;
/// Nearer to the goal than this he clears straight down the pitch.
constexpr float kDangerDistance = 3;
constexpr Vec2 kClearanceToTheRight{0.85f, -1.35f};
constexpr float kLungeArrivalDistance = 0.08f;
/// Out of patience he goes for the ball from this many times his lunge distance, of the carrier or of the ball.
constexpr float kImpatientReach = 1.4f;

// A heavy touch: the ball is this fast and this far from the carrier, with the defender this much on the goal's side.
constexpr float kHeavyTouchSpeed = 4.5f;
constexpr float kHeavyTouchShare = 0.75f;
constexpr float kGoalSideAlignment = 0.2f;

// His speed in each role, as a factor on his top speed.
constexpr float kContainPace = 1.1f;
constexpr float kTacklePace = 1.55f;
constexpr float kBlockPace = 0.98f;
constexpr float kRecoveryPace = 0.92f;
/// The share of his speed that is left when he has slowed down for his target.
constexpr float kArrivalPace = 0.2f;
constexpr float kSeparationPace = 0.35f;

// How near to his target he starts to slow down.
constexpr float kLooseRadius = 0.25f;
constexpr float kTightRadius = 0.2f;
constexpr float kTackleRadius = 0.05f;
constexpr float kLungeRadius = 0.01f;

// Where he stands
constexpr float kContainAhead = 0.4f;
constexpr float kContainLookAheadShare = 0.15f;
constexpr float kContainGoalShare = 0.55f;
constexpr float kTackleLookAheadShare = 0.6f;
constexpr float kMarkingBallSide = 0.15f;
constexpr Vec2 kCoverShare{0.3f, 0.38f};
constexpr Vec2 kRecoveryShare{0.28f, 0.28f};

Vec2 BallPosition() {
    return Defence::Instance->GetBallPosition();
}

Vec2 BallVelocity() {
    return Defence::Instance->GetBallVelocity();
}

}  // namespace

OpponentBehaviour::OpponentBehaviour(Node& node, const OpponentSettings& settings)
    : Component(node), _settings(settings), _ingameStats(*node.Get<IngameStats>()) {}

const Node* OpponentBehaviour::GetBallCarrier() const {
    return Defence::Instance->GetBallCarrier(_settings._ballLooseDistance);
}

// Adds up a point before the carrier, a small lead for the ball's motion, a step toward the goal
// and a shift to the goal's side in x. The step is capped at 0.55 of the way: with the default
// distance of 1.15 the cap takes over nearer than about 2.1 to the goal, so that this step does
// not carry him past it.
Vec2 OpponentBehaviour::GetContainTarget(const Node& carrier) const {
    const Vec2 position = carrier.GetPosition();
    const Vec2 toGoal = kGoal - position;
    return position + carrier.GetUp() * kContainAhead +
           BallVelocity() * (_settings._interceptLookAhead * kContainLookAheadShare) +
           Normalized(toGoal) * std::fmin(_settings._containDistance, kContainGoalShare * Length(toGoal)) +
           Vec2(Sign(toGoal.x) * _settings._containInsideBias, 0);
}

// With the default settings a ball within 0.5 can be won and one beyond 1.2 cannot. In between it
// must be free, at least 1.05 from its carrier, or heavily touched: faster than 4.5 and more than
// 0.79 from him. A running cooldown rules out all of these.
bool OpponentBehaviour::HasTackleWindow(const Node* carrier) const {
    if (_tackleTimer > 0) return false;
    const Vec2 own = GetNode().GetPosition();
    const float distance = Distance(own, BallPosition());
    if (distance <= _settings._tackleDistance) return true;
    if (distance > _settings._tackleLungeDistance) return false;
    if (!carrier) return true;

    const Vec2 position = carrier->GetPosition();
    const float fromCarrier = Distance(position, BallPosition());
    if (fromCarrier >= _settings._ballLooseDistance) return true;
    return Length(BallVelocity()) > kHeavyTouchSpeed && fromCarrier > kHeavyTouchShare * _settings._ballLooseDistance &&
           Dot(Normalized(kGoal - position), Normalized(own - position)) > kGoalSideAlignment;
}

void OpponentBehaviour::ApplyStunToCarrier(const Node& carrier) const {
    // The defaults give 0.3 plus 0.15 to 0.4, so a stun of 0.45 to 0.7 seconds.
    const Vec2 extra = _settings._tackledStunExtraRange;
    const float duration = _settings._tackledStunBaseDuration + Random::Range(extra.x, extra.y);
    if (auto* user = carrier.Get<NewPlayerController>()) return user->ApplyTackleStun(duration);
    for (ITeammateAI* teammate : carrier.GetAllInChildren<ITeammateAI>()) teammate->ApplyTackleStun(duration);
}

void OpponentBehaviour::OnCreate() {
    // Under the legacy switch this component turns itself off and hands itself to the one it
    // attaches, so that the two do not both steer the node.
    if (!CloudConnection::UseLegacyMatchAI()) return;
    SetEnabled(false);
    LegacyOpponentBehaviour::Attach(GetNode(), *this);
}

void OpponentBehaviour::OnEnable() {
    // The fields survive a spell of being disabled, so without this an old lunge, stun or cooldown
    // would carry on.
    _tackleTimer = _clearLockTimer = 0;
    _currentVelocity = {0, 0};
    _stunnedUntil = 0;
    _lunge.reset();
    Defence::Instance->Join(*this);
    ResetContainPatience();
    ListenWhileEnabled(GetNode().Get<PitchFigure>()->GetBody().OnCollisionEnter, [this](const Collision& collision) {
        if (collision.other.GetNode().HasTag(kBallTag)) OnBallContact();
    });
}

void OpponentBehaviour::OnDisable() {
    // He may be disabled when there is no Defence left, and then there is no one to leave.
    if (Defence::Instance) Defence::Instance->Leave(*this);
}

void OpponentBehaviour::Update() {
    Defence& defence = *Defence::Instance;
    // Stands before the early returns, so that a stunned or lunging defender makes this call too.
    defence.Observe();
    if (Time::Now() < _stunnedUntil || !Ball::Instance->IsInPlay()) return SlowToStop();
    if (_lunge) return HandleLunge();

    // The returns above hold these timers still. After a lunge with default settings the stun of
    // 0.38 seconds passes first and only then the cooldown of 0.45, so the next lunge is about
    // 0.83 seconds away.
    for (float* timer : {&_tackleTimer, &_clearLockTimer}) *timer = std::fmax(*timer - Time::DeltaTime(), 0.0f);
    defence.PlanWhenDue(_settings._decisionInterval);
    const Defence::Assignment& assignment = defence.GetAssignment(*this);
    // The exchange stores the new mode and compares the old one, so patience is touched only when
    // the role changes. Coming back to containing draws a new length, while any other change
    // starts the old length again.
    if (std::exchange(_pressingMode, assignment.mode) != assignment.mode)
        assignment.mode == PressingMode::Contain ? ResetContainPatience() : RestartContainPatience();
    ExecuteAssignedRole(assignment);
}

int OpponentBehaviour::UpdateOrder() const {
    return kOpponentOrder;
}

void OpponentBehaviour::ExecuteAssignedRole(const Defence::Assignment& assignment) {
    switch (assignment.mode) {
        case PressingMode::Contain: return HandleContain();
        case PressingMode::Tackle: return HandleTackle();
        case PressingMode::CoverGoal: return HandleCoverGoal();
        // Marking and blocking read the target of the assignment, so a plan that gives out either
        // mode must set one.
        case PressingMode::MarkRunner: return HandleMarkRunner(*assignment.target);
        case PressingMode::BlockPassLane: return HandleBlockPassLane(*assignment.target);
        case PressingMode::RecoverShape: break;
    }
    HandleRecoverShape();
}

void OpponentBehaviour::HandleBlockPassLane(const Node& target) {
    const Node* carrier = GetBallCarrier();
    // Without a carrier there is no lane to block, so he falls back into line.
    if (!carrier) return HandleRecoverShape();
    MoveAgent(Defence::GetPassLaneTarget(*carrier, target), kBlockPace, kLooseRadius);
}

void OpponentBehaviour::HandleCoverGoal() {
    MoveAgent(GetGoalCoverTarget(), _settings._lastDefenderSpeedModifier, kTightRadius);
}

void OpponentBehaviour::HandleMarkRunner(const Node& target) {
    MoveAgent(GetMarkingTarget(target), 1, kTightRadius);
}

void OpponentBehaviour::HandleRecoverShape() {
    MoveAgent(GetRecoveryTarget(), kRecoveryPace, kLooseRadius);
}

void OpponentBehaviour::HandleContain() {
    const Node* carrier = GetBallCarrier();
    if (!carrier) {
        // Renewed for as long as the ball is loose, so his patience starts to run down once
        // someone has it.
        ResetContainPatience();
        return MoveAgent(BallPosition() + BallVelocity() * _settings._interceptLookAhead, 1, _settings._slowDownRadius);
    }

    if (HasTackleWindow(carrier)) return StartLunge();
    if (Time::Now() >= _patientUntil) {
        // Out of patience he goes for the ball: he lunges once his lunge can reach it, and walks to it until then.
        // Lunging from where he contains, beside a carrier who has stopped, or in front of one who faces away, he would
        // fall short of the ball again and again, and the moment would never end.
        const Vec2 own = GetNode().GetPosition();
        // By default this is 1.4 times 1.2, or 1.68. Out of patience he lunges at a ball within
        // 1.2, walks to it if it or the carrier is within 1.68, and otherwise goes on containing.
        const float reach = kImpatientReach * _settings._tackleLungeDistance;
        const float ballDistance = Distance(own, BallPosition());
        if (ballDistance <= _settings._tackleLungeDistance) return StartLunge();
        if (Distance(own, carrier->GetPosition()) <= reach || ballDistance <= reach) {
            return MoveAgent(BallPosition() + BallVelocity() * _settings._interceptLookAhead, 1,
                             _settings._slowDownRadius);
        }
    }
    MoveAgent(GetContainTarget(*carrier), kContainPace, _settings._slowDownRadius);
}

void OpponentBehaviour::HandleTackle() {
    MoveAgent(BallPosition() + BallVelocity() * _settings._interceptLookAhead * kTackleLookAheadShare, kTacklePace,
              kTackleRadius);
    // The bodies keep the two centres further apart than the tackle distance, so a body on the ball has reached it
    // too: else a ball that he met while his clearance was locked would roll on before him for as long as he stayed on
    // it.
    if (Distance(GetNode().GetPosition(), BallPosition()) <= _settings._tackleDistance ||
        GetNode().Get<PitchFigure>()->GetBody().IsTouching(Ball::Instance->GetCollider())) {
        // Neither the cooldown nor the clearance lock holds this path back, so a tackler clears
        // the ball again in each update that finds him on it.
        ClearBallOutOfPlay();
        _tackleTimer = _settings._tackleCooldown;
    } else if (!HasTackleWindow(GetBallCarrier())) {
        // Only his own field changes here. If the assignment still says tackle in the next update,
        // that counts as a change of role, restarts his patience and lets him go on.
        _pressingMode = PressingMode::Contain;
    }
}

void OpponentBehaviour::ResetContainPatience() {
    _containPatience = GetRandomContainPatience();
    RestartContainPatience();
}

void OpponentBehaviour::RestartContainPatience() {
    _patientUntil = Time::Now() + _containPatience;
}

float OpponentBehaviour::GetRandomContainPatience() const {
    // Takes the two ends in either order. The result refers to the settings fields themselves, so
    // passing temporaries here would leave dangling references.
    const auto [shortest, longest] = std::minmax(_settings._containPatienceRange.x, _settings._containPatienceRange.y);
    return Random::Range(shortest, longest);
}

Vec2 OpponentBehaviour::GetGoalCoverTarget() const {
    return GetGoalSidePoint(kCoverShare);
}

Vec2 OpponentBehaviour::GetMarkingTarget(const Node& attacker) const {
    const Vec2 position = attacker.GetPosition();
    // For an attacker at (0, 0), a goal straight up the pitch and the ball to his left, the
    // defaults give (-0.15, 0.95): on the goal's side of him and a little toward the ball.
    return position + Normalized(kGoal - position) * _settings._markingDistance +
           Normalized(BallPosition() - position) * kMarkingBallSide;
}

Vec2 OpponentBehaviour::GetRecoveryTarget() const {
    // His place in the line, counted from its middle.
    float place = 0;
    bool beforeSelf = true;
    const float ownX = GetNode().GetPosition().x;
    for (const Defence::Assignment& other : Defence::Instance->GetDefenders()) {
        const float x = other.defender->GetNode().GetPosition().x;
        if (other.defender == this) {
            beforeSelf = false;
        } else {
            // Each defender to his left moves him half a place right, and each to his right half a
            // place left, so three in a line get -1, 0 and 1. At equal x the order of the list
            // decides, which gives two on one spot -0.5 and 0.5 instead of the same place.
            place += x < ownX || (x == ownX && beforeSelf) ? 0.5f : -0.5f;
        }
    }
    return GetGoalSidePoint(kRecoveryShare) + Vec2(_settings._coveringVariation * place, 0);
}

Vec2 OpponentBehaviour::GetGoalSidePoint(Vec2 share) const {
    // The share works on each axis by itself. With the goal at (0, 10), the ball at (5, 0) and the
    // cover share, the point is (1.5, 6.2). For a ball at y 9 it would be 9.62, and the default
    // minimum distance of 2 holds it at 8.
    const Vec2 point = kGoal + (BallPosition() - kGoal) * share;
    return {point.x, std::fmin(point.y, kGoal.y - _settings._lastDefenderMinDistance)};
}

void OpponentBehaviour::MoveAgent(Vec2 target, float speedFactor, float slowDownRadius) {
    Node& self = GetNode();
    const float top = IngameSettings::Instance->GetSpeed(_ingameStats.Speed) * _settings._speedMultiplier * speedFactor;
    const Vec2 to = target - self.GetPosition();
    const float distance = Length(to);
    // The speed falls in a line from full at the edge of the radius toward a fifth at the target,
    // so halfway in he has 60 percent. On the target itself there is no direction to take, and the
    // wish is zero.
    const Vec2 desired =
        distance > 0.001f ? to / distance * top * Lerp(kArrivalPace, 1.0f, distance / std::fmax(slowDownRadius, 0.01f))
                          : Vec2(0);
    // Separation is added after the slowing down, so a defender who stands on his target still
    // gives way to a neighbour.
    Steer(desired + GetSeparationVelocity(top));

    // Nearly at rest, the direction of his velocity says little, so he keeps his facing.
    if (SquaredLength(_currentVelocity) <= 0.0001f) return;
    const Vec2 facing =
        Normalized(Lerp(self.GetUp(), Normalized(_currentVelocity), _settings._turnSpeed * Time::DeltaTime()));
    // Opposite directions can cancel out in the blend, and then the old facing stays.
    if (facing != Vec2(0)) self.SetUp(facing);
}

void OpponentBehaviour::SlowToStop() {
    Steer({0, 0});
}

void OpponentBehaviour::Steer(Vec2 desiredVelocity) {
    // Velocity moves toward the wish by a limited amount: with the default of 24, a step of 0.02
    // seconds changes it by at most 0.48. Stopping goes through here too and is just as gradual.
    _currentVelocity = MoveTowards(_currentVelocity, desiredVelocity, _settings._maxAcceleration * Time::DeltaTime());
    GetNode().localPosition += _currentVelocity * Time::DeltaTime();
}

Vec2 OpponentBehaviour::GetSeparationVelocity(float topSpeed) const {
    Vec2 sum{0, 0};
    float count = 0;
    for (const Defence::Assignment& other : Defence::Instance->GetDefenders()) {
        const Vec2 away = GetNode().GetPosition() - other.defender->GetNode().GetPosition();
        // He is in this list himself, and the first test skips him, as it does a defender on the
        // very same spot, where no direction exists.
        if (SquaredLength(away) <= 0.0001f || Length(away) > _settings._separationRadius) continue;
        sum += Normalized(away) * (1 - Length(away) / _settings._separationRadius);
        ++count;
    }
    // The mean is taken, so a crowd pushes no harder than one neighbour can. By default a lone
    // neighbour at 0.45, half the radius, gives 0.5 times 1.1 times 0.35, about 0.19 of top speed.
    return (count > 0 ? sum / count : sum) * topSpeed * _settings._separationStrength * kSeparationPace;
}

void OpponentBehaviour::StartLunge() {
    // The impatient branch of HandleContain does not look at the cooldown, so it is enforced here.
    if (_tackleTimer > 0) return;
    const Vec2 own = GetNode().GetPosition();
    const Vec2 ball = Ball::Instance->GetPosition();
    // Aims where the ball will be, but leads it by at most half a lunge: at speed 5 the default
    // prediction is 0.9, cut to 0.6. The whole way is then cut to one lunge length from where he
    // stands.
    const Vec2 to =
        ball + ClampLength(BallVelocity() * _settings._lungePredictionTime, 0.5f * _settings._tackleLungeDistance) -
        own;
    _lunge = {SquaredLength(to) > 0.0001f ? own + ClampLength(to, _settings._tackleLungeDistance) : ball,
              Time::Now() + _settings._lungeDuration};
}

void OpponentBehaviour::HandleLunge() {
    MoveAgent(_lunge->target, _settings._lungeSpeedMultiplier, kLungeRadius);
    const Vec2 own = GetNode().GetPosition();
    // The distance is tested first, so the flag is set by a real contact only, and it limits a
    // lunge to one clearance from here.
    if (Distance(own, Ball::Instance->GetPosition()) <= _settings._lungeBallContactDistance &&
        !std::exchange(_lunge->touchedBall, true))
        ClearBallOutOfPlay();
    if (Time::Now() < _lunge->until && Distance(own, _lunge->target) > kLungeArrivalDistance) return;
    FinishLunge();
}

void OpponentBehaviour::FinishLunge() {
    _lunge.reset();
    _tackleTimer = _settings._tackleCooldown;
    // Without this he would glide on into the stun, since stopping only slows him bit by bit.
    _currentVelocity = {0, 0};
    _stunnedUntil = Time::Now() + _settings._postLungeStunDuration;
    ResetContainPatience();
}

void OpponentBehaviour::OnBallContact() {
    const Node* carrier = GetBallCarrier();
    // A tackler or a loose ball needs no tackle window, so the cooldown does not count for them.
    // The lock does, and it keeps bodies that still touch from clearing the ball twice.
    if (_clearLockTimer <= 0 && (_pressingMode == PressingMode::Tackle || !carrier || HasTackleWindow(carrier)))
        ClearBallOutOfPlay();
}

void OpponentBehaviour::ClearBallOutOfPlay() {
    Ball::Instance->MoveToTarget(GetNode().GetPosition() + GetClearDirection() * kFar, _settings._clearBallPower);
    NewPlayerController::Instance->LoseBall();
    // The clearance does not ask who had the ball, but tells the user's player and all AI
    // team-mates to let go.
    for (ITeammateAI* teammate : Scene::FindAll<ITeammateAI>()) teammate->LoseBall();
    _clearLockTimer = kClearLockSeconds;
}

Vec2 OpponentBehaviour::GetClearDirection() const {
    const Vec2 own = GetNode().GetPosition();
    if (Distance(own, kGoal) <= kDangerDistance) return {0, -1};
    // Left of the view's centre the sign turns x around, so he clears along about (-0.53, -0.85)
    // and not (0.53, -0.85).
    const float side = Sign(own.x - Camera::Instance->GetView().Center().x);
    return Normalized(kClearanceToTheRight * Vec2(side, 1));
}

}  // namespace pitchmoor
