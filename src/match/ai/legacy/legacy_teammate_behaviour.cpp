/*
 * Runs the older team-mate: his state, his close control of the ball, and the questions about
 * space, lanes and offside that his decisions draw on. Each update first settles whether the ball
 * is his, then checks that a dribble is getting somewhere, and then handles either possession or a
 * run off the ball. _hasBall links these steps, and letting go of the ball also suspends his
 * colliders for a moment.
 */
#include "match/ai/legacy/legacy_teammate_behaviour.h"

#include <algorithm>

#include "engine/core/random.h"
#include "match/ai/teammate_behaviour.h"
#include "match/pitch/ball.h"
#include "match/pitch/kicking.h"
#include "match/pitch/user_attributes.h"

namespace pitchmoor {

using namespace Pitch;

namespace {

constexpr float kRecoverySeconds = 0.3f;
// Stands in for a distance when there is no opponent, so that comparisons read the point as wide
// open.
constexpr float kUnmarkedSpace = 1000;
constexpr float kPressureMargin = 0.2f;

/// Whether a point lies beside the way between two others, and no further from it than the radius.
bool IsInLane(Vec2 point, Vec2 from, Vec2 to, float radius) {
    // Measures how far along the way the point lies, then its distance from the way itself. From
    // (0, 0) to (0, 10), the point (1, 4) is 4 along and 1 aside, so it is in a lane of radius 1.
    // Points behind the start or beyond the end are not.
    const Vec2 direction = Normalized(to - from);
    const float along = Dot(direction, point - from);
    return along > 0 && along < Distance(from, to) && Distance(point, from + direction * along) <= radius;
}

Collider* FindInfluenceZone(const Node& node) {
    const Collider& body = node.Get<PitchFigure>()->GetBody();
    const std::vector<Collider*> colliders = node.GetAllInChildren<Collider>(Inactive::Include);
    const auto zone = std::ranges::find_if(colliders, [&](const Collider* collider) {
        // Colliders on child nodes, his body and shapes without a radius are passed over. Inactive
        // ones are searched too, and null means that he has no zone.
        return &collider->GetNode() == &node && collider != &body && collider->GetShape().radius > 0;
    });
    return zone == colliders.end() ? nullptr : *zone;
}

}  // namespace

LegacyTeammateBehaviour& LegacyTeammateBehaviour::Attach(Node& node, const TeammateBehaviour& source) {
    // The turning check and the influence zone are the source's own objects, passed by pointer, so
    // the constructor neither adds nor searches for others.
    LegacyTeammateSettings settings(source.GetSettings());
    settings._turningCheck = &source.GetTurningCheck();
    settings._dribbleInfluence = source.GetDribbleInfluence();
    return node.Add<LegacyTeammateBehaviour>(settings);
}

LegacyTeammateBehaviour::LegacyTeammateBehaviour(Node& node, const LegacyTeammateSettings& settings)
    : TeammateBase(node, {settings._turningCheck ? *settings._turningCheck : AddTurningCheck(node),
                          settings._dribbleInfluence ? settings._dribbleInfluence : FindInfluenceZone(node)}),
      _settings(settings) {}

void LegacyTeammateBehaviour::ApplyTackleStun(float duration) {
    // Update does nothing while he is stunned, so the dribble is dropped here and not resumed
    // afterwards.
    Stun(duration);
    _dribble.reset();
}

void LegacyTeammateBehaviour::LoseBall() {
    if (_hasBall) ReleaseBallControl();
}

void LegacyTeammateBehaviour::SwitchOffBallModes() {
    constexpr float kRunInGapChance = 0.35f;
    // The casts here and in SwitchPossessionMode depend on the order of the enum values;
    // reordering them changes what he picks.
    SwitchOffBallModes(Random::Value() < kRunInGapChance ? OffBallMode::RunInGap
                                                         : static_cast<OffBallMode>(Random::Range(0, 3)));
}

void LegacyTeammateBehaviour::SwitchOffBallModes(OffBallMode mode) {
    _offBallMode = mode;
    _timer = 0;
}

void LegacyTeammateBehaviour::SwitchPossessionMode() {
    SwitchPossessionMode(static_cast<PossessionMode>(Random::Range(0, 2)));
}

void LegacyTeammateBehaviour::SwitchPossessionMode(PossessionMode mode) {
    _possessionMode = mode;
    // Both kinds of mode share _timer, so switching either restarts the time of the other.
    _timer = 0;
}

void LegacyTeammateBehaviour::OnEnable() {
    ResetState();

    // Without an influence zone he has the ball only at the instant at which it hits him.
    if (_dribbleInfluence) return;
    ListenWhileEnabled(_ownCollider.OnCollisionEnter, [this](const Collision& collision) {
        if (collision.other.GetNode().HasTag(kBallTag) && Ball::Instance->IsInPlay()) BeginPossessionPlan();
    });
}

void LegacyTeammateBehaviour::ResetState() {
    ResetSenses();
    SetRunTarget();
    SwitchOffBallModes();
    SwitchPossessionMode();
    ClearBallControlState();
    // Starts the measurement of movement from where he is now, so that being moved to a new place
    // does not count as progress.
    _lastDecisionPosition = Position();
    ShowOffsideMarker(false);
}

void LegacyTeammateBehaviour::Update() {
    if (IsStunned() || Time::DeltaTime() <= 0) return;

    UpdateReceiverVelocityEstimates();
    UpdateColliderRecovery();
    // Comes before the branch below because it can set or clear _hasBall. The safety check follows
    // it, so that a dribble given up as stuck is gone before the next decision.
    HandleDribbleInfluence();
    UpdateDecisionSafety();
    if (_hasBall) {
        HandlePossessionDecision();
    } else {
        HandleOffBallMovement();
    }
    HandleTurningTouch();
}

void LegacyTeammateBehaviour::HandleDribbleInfluence() {
    Ball& ball = *Ball::Instance;
    const bool isFree = ball.IsInPlay() && (!ball.GetCarrier() || ball.GetCarrier() == &GetNode());
    // A missing zone ends up here too, so possession gained by a collision is cleared at the next
    // update.
    if (!isFree || !_dribbleInfluence || !_dribbleInfluence->IsTouching(ball.GetCollider()))
        return ClearBallControlState();

    ball.SetLastTouched(&GetNode());
    if (!_hasBall) BeginPossessionPlan();
    // He may have kicked it first time.
    if (!_hasBall) return;

    // The ball is led to a point ahead of him, in the direction he faces. Close to it the ball is
    // stopped; otherwise it goes faster the further it lags, and at least at his own running pace,
    // so that he does not leave it behind.
    const Vec2 dribblePoint = Position() + GetNode().GetUp() * _settings._dribbleDistance;
    const float gap = Distance(ball.GetPosition(), dribblePoint);
    if (gap <= _settings._dribbleStopDistance) return ball.Stop();
    ball.MoveToTarget(dribblePoint,
                      std::fmax(gap * _settings._dribbleFollowSpeed, GetMoveSpeed() * _settings._speedMultiplier));
}

void LegacyTeammateBehaviour::HandleTurningTouch() {
    if (!_hasBall && _turningCheck.IsTouching(Ball::Instance->GetCollider()))
        PlayTurningTouch(GetNode(), IngameSettings::Instance->GetDribblingAccuracy(
                                        UserAttributes::WithoutBoost(PlayerStatType::Dribbling)));
}

void LegacyTeammateBehaviour::UpdateDecisionSafety() {
    // The exchange stores the new position and yields the old one. It runs even without a dribble,
    // so a new dribble is measured from the last update and not from some older place.
    const float moved = Distance(std::exchange(_lastDecisionPosition, Position()), Position());
    if (!_dribble) return;
    // One update with enough movement sets the timer back to zero, so only an unbroken standstill
    // ends the dribble.
    _dribble->stuckTimer = moved <= _settings._decisionStuckDistance ? _dribble->stuckTimer + Time::DeltaTime() : 0;
    if (_dribble->stuckTimer < _settings._decisionStuckTime) return;

    _dribble.reset();
    // Counts his dribbles as used up until ClearBallControlState resets the count.
    _consecutiveDribbles = _settings._maxConsecutiveDribbles;
}

void LegacyTeammateBehaviour::ClearBallControlState() {
    _hasBall = false;
    _dribble.reset();
    _consecutiveDribbles = 0;
}

void LegacyTeammateBehaviour::ReleaseBallControl() {
    ClearBallControlState();
    // If his zone went on touching the free ball, HandleDribbleInfluence would take it straight
    // back.
    SuspendColliders(kRecoverySeconds);
}

void LegacyTeammateBehaviour::MoveToTarget(Vec2 target, float speedFactor) {
    FaceTarget(target);
    RunTowards(target, _settings._speedMultiplier * speedFactor);
}

const Node* LegacyTeammateBehaviour::FindClosestActiveOpponent(Vec2 point) const {
    return FindClosestToPoint(_opponents, point);
}

float LegacyTeammateBehaviour::GetSpaceAt(Vec2 point) const {
    const Node* opponent = FindClosestActiveOpponent(point);
    return opponent ? Distance(opponent->GetPosition(), point) : kUnmarkedSpace;
}

std::optional<float> LegacyTeammateBehaviour::GetLastDefenderY() const {
    // With no opponents there is no line. CheckIfOffside then says no, while IsBeyondLastDefender
    // says yes.
    if (_opponents.empty()) return {};
    const auto y = [](const Node* opponent) { return opponent->GetPosition().y; };
    return y(std::ranges::max(_opponents, {}, y));
}

bool LegacyTeammateBehaviour::CheckIfOffside() const {
    const auto line = GetLastDefenderY();
    // He must be beyond both the last defender and the ball. With the defender at 8 and the ball
    // at 9, he is onside at 8.5 and offside at 9.2.
    return line && Position().y > std::fmax(*line, Ball::Instance->GetPosition().y);
}

bool LegacyTeammateBehaviour::IsBeyondLastDefender() const {
    const auto line = GetLastDefenderY();
    return !line || Position().y > *line + _settings._lastDefenderMargin;
}

bool LegacyTeammateBehaviour::IsUnderPressure() const {
    return GetSpaceAt(Position()) <= _settings._opponentAvoidanceDistance + kPressureMargin;
}

bool LegacyTeammateBehaviour::HasOpenLane(Vec2 from, Vec2 to, float radius) const {
    // Two points that practically coincide have no direction to test along, so the lane counts as
    // open, as it does with no opponents.
    return Distance(from, to) <= 0.001f || std::ranges::none_of(_opponents, [&](const Node* opponent) {
               return IsInLane(opponent->GetPosition(), from, to, radius);
           });
}

bool LegacyTeammateBehaviour::IsBlockingPlayerLane(Vec2 position) const {
    const Vec2 user = User().GetPosition();
    // A user standing on the goal point leaves no lane to block, so the answer is no.
    return SquaredLength(kGoal - user) > 1e-4f && IsInLane(position, user, kGoal, _settings._laneBlockRadius);
}

}  // namespace pitchmoor
