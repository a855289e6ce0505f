/*
 * Moves him while he supports the user. HandleOffBallMovement brings him back from offside before
 * anything else, then lets ChooseOffBallMode settle the mode and walks him to _targetPosition or
 * the ball. Places to run to come from GetPreferredSupportTarget, which measures them ahead along
 * the user's line to the goal and aside from it. Mode, timer and target last from one call to the
 * next.
 */
#include "engine/core/random.h"
#include "match/ai/legacy/legacy_teammate_behaviour.h"
#include "match/pitch/ball.h"
#include "match/pitch/kicking.h"
#include "match/pitch/new_player_controller.h"

namespace pitchmoor {

using namespace Pitch;

namespace {

constexpr Vec2 kOffsideRetreat{0, -2.5f};
constexpr float kRetreatSpeedFactor = 1.5f;
constexpr float kIdleSpeedFactor = 0.8f;
constexpr float kIdleArrivalDistance = 0.1f;

// He takes an interest in a ball this near to him and this far from the user, and goes for it when it is further still.
constexpr float kChaseDistance = 5;
constexpr float kLooseDistance = 1;
constexpr float kAbandonedDistance = 2;

constexpr Vec2 kForwardJitter{-0.6f, 0.75f};
constexpr Vec2 kLateralRange{0.45f, 0.95f};
constexpr float kGoalMouthClearance = 1.25f;

/// It is in play, not under the user's control, and further than that from him.
bool IsBallLoose(float fromUser) {
    const NewPlayerController& user = *NewPlayerController::Instance;
    return Ball::Instance->IsInPlay() && !user.HasBallControl() &&
           Distance(user.GetNode().GetPosition(), Ball::Instance->GetPosition()) > fromUser;
}

}  // namespace

void LegacyTeammateBehaviour::HandleOffBallMovement() {
    _lookAtBallBehaviour.SetEnabled(true);
    const bool offside = CheckIfOffside();
    ShowOffsideMarker(offside);
    // The point is taken from where he stands now, so it recedes with him until he is onside.
    // Returning here also leaves the mode, its timer and his target as they were.
    if (offside) return MoveToTarget(Position() + kOffsideRetreat, kRetreatSpeedFactor);

    ChooseOffBallMode();
    const float remaining = Distance(Position(), _targetPosition);
    switch (_offBallMode) {
        case OffBallMode::RunInGap:
            // He draws the next place shortly before he arrives, and also when the user's lane has
            // come to cover the one he is heading for.
            if (remaining <= _settings._supportTargetRefreshDistance || IsBlockingPlayerLane(_targetPosition))
                SetRunTarget();
            return MoveToTarget(_targetPosition, 1);
        case OffBallMode::Nothing:
            // Here his own position is tested, not the target, since he may be in the way while
            // drifting.
            if (remaining <= kIdleArrivalDistance || IsBlockingPlayerLane(Position())) SetRunTarget();
            return MoveToTarget(_targetPosition, kIdleSpeedFactor);
        case OffBallMode::MoveToBall: return HandleMoveToBall();
    }
}

void LegacyTeammateBehaviour::ChooseOffBallMode() {
    // One who is after the ball may cross the lane. The rule for a loose ball follows and can
    // overrule the gap chosen here.
    if (IsBlockingPlayerLane(Position()) && _offBallMode != OffBallMode::MoveToBall) RunIntoNewGap();

    if (IsBallLoose(kLooseDistance) && Distance(Position(), Ball::Instance->GetPosition()) < kChaseDistance)
        return SwitchOffBallModes(OffBallMode::MoveToBall);
    _timer += Time::DeltaTime();
    if (_timer < _settings._timeBetweenSwitchingOffBallModes) return;
    SetRunTarget();
    SwitchOffBallModes();
}

void LegacyTeammateBehaviour::HandleMoveToBall() {
    const Vec2 ball = Ball::Instance->GetPosition();
    const Node* rival = FindClosestToPoint(_teammates, ball);
    const bool isNearest = !rival || Distance(Position(), ball) < Distance(rival->GetPosition(), ball);
    // The ball draws him at more than 1 from the user but is chased only at more than 2. At 1.5 he
    // is put into this mode and then sent to a gap. Of two equally near, neither goes.
    if (isNearest && IsBallLoose(kAbandonedDistance)) return MoveToTarget(ball, 1);
    // He leaves it to the user and makes for the gap at once. The ball draws him back on the next frame, so he would
    // otherwise stand rooted for as long as the user hovers near it.
    RunIntoNewGap();
    MoveToTarget(_targetPosition, 1);
}

void LegacyTeammateBehaviour::RunIntoNewGap() {
    SetRunTarget();
    SwitchOffBallModes(OffBallMode::RunInGap);
}

void LegacyTeammateBehaviour::ShowOffsideMarker(bool shown) const {
    if (_settings._offsideMarker) _settings._offsideMarker->SetActive(shown);
}

Vec2 LegacyTeammateBehaviour::GetPreferredSupportTarget() const {
    const Vec2 user = User().GetPosition();
    // The fallback serves when the user stands on the goal point and there is no direction to
    // take.
    const Vec2 forward = DirectionOr(kGoal - user, {0, 1});
    const Vec2 left{-forward.y, forward.x};
    // He keeps to his side of the user's line to the goal, and never drops back along it.
    const Vec2 outward = left * Sign(Cross(forward, Position() - user));
    const float nearest = _settings._minSupportDistanceFromPlayer;
    const float farLimit = std::fmax(nearest + 0.5f, Distance(user, kGoal) - kGoalMouthClearance);
    // With the user 8 from the goal, the far limit is 6.75. If he is 3 ahead of the user, the near
    // limit is 3.35, so even the longest default draw of 3.15 is moved up. The cap at the far
    // limit keeps the range in order for Clamp.
    const float nearLimit = std::fmin(
        farLimit, std::fmax(nearest, _settings._supportTargetRefreshDistance + Dot(forward, Position() - user)));

    const float ahead = _settings._supportForwardDistance + Random::Range(kForwardJitter.x, kForwardJitter.y);
    const float aside = Random::Range(kLateralRange.x, kLateralRange.y) +
                        (PrefersWidth(_settings._supportPreference) ? _settings._wideSupportDistance : 0);
    Vec2 target = user + forward * Clamp(ahead, nearLimit, farLimit) + outward * aside;
    if (AvoidsOpponents(_settings._supportPreference)) target = PushAwayFromOpponents(target);
    // Tested after the push, which may itself have put the target into the lane.
    if (IsBlockingPlayerLane(target))
        target += outward * std::fmax(_settings._wideSupportDistance, _settings._laneBlockRadius + 0.25f);

    // The push can also shift the target along the line, so the limits are applied once more.
    return ClampSupportTarget(target, user, forward, nearLimit, farLimit);
}

Vec2 LegacyTeammateBehaviour::ClampSupportTarget(Vec2 target, Vec2 user, Vec2 forward, float nearLimit,
                                                 float farLimit) {
    const Vec2 left{-forward.y, forward.x};
    const Vec2 offset = target - user;
    // Only the part along the line is limited: with a near limit of 3, a point 1 ahead and 2 aside
    // becomes 3 ahead and 2 aside.
    return KeepInsideTouchlines(
        user + forward * Clamp(Dot(forward, offset), nearLimit, farLimit) + left * Dot(left, offset), kTouchlineMargin);
}

Vec2 LegacyTeammateBehaviour::PushAwayFromOpponents(Vec2 target) const {
    constexpr float kSmallestPush = 0.35f;
    const Node* opponent = FindClosestActiveOpponent(target);
    if (!opponent) return target;
    const Vec2 away = target - opponent->GetPosition();
    // Within the avoidance distance the push makes up what is lacking and adds 0.35: for a
    // distance of 1 and an opponent 0.4 away it is 0.95, which leaves 1.35. Further out he still
    // shifts by 0.35.
    const float push = std::fmax(_settings._opponentAvoidanceDistance - Length(away), 0.0f) + kSmallestPush;
    // A target right on the opponent gives no direction, so he moves away from the user, or along
    // x if that fails too.
    return target + DirectionOr(away, DirectionOr(target - User().GetPosition(), {1, 0})) * push;
}

}  // namespace pitchmoor
