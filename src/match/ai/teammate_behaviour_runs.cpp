/*
 * Moves a team-mate who is off the ball. HandleIncomingPass() looks for a loose ball rolling his
 * way, chases it for a limited time and returns true when it has moved him.
 * HandleOffBallMovement() otherwise follows a decision that is refreshed at intervals, except that
 * a run in behind is locked in and goes on until its own deadline. Accepting a pass ends such a
 * run, so the two never steer him at once. The ball's course is predicted as a straight line at
 * its present velocity.
 */
#include <algorithm>

#include "match/ai/teammate_behaviour.h"
#include "match/pitch/ball.h"
#include "match/pitch/new_player_controller.h"

namespace pitchmoor {

namespace {

// Below this speed a chase is given up. It lies well under the default speed of 2 that starts one,
// so a pass that slows down on its way is still collected.
constexpr float kSlowestChasedBall = 0.35f;
/// How much a second's wait counts against a receiver, in units of distance from the ball's path.
constexpr float kWaitingCost = 0.15f;
/// He leaves a pass to one whose score is better than his by more than this.
constexpr float kReceiverTolerance = 0.2f;
// How far the target of a run in behind is moved on when he gets there.
constexpr float kRunExtension = 1.8f;
// The user counts as the carrier within this distance of the ball, even when the ball itself names
// no carrier.
constexpr float kUserCarryDistance = 1.6f;

/// When and how near the rolling ball will come to a point. The time is 0 for a ball at rest.
struct Approach {
    // Negative when the ball has already passed the point or is rolling away from it.
    float time;
    float distance;

    // Leaves out a ball at rest (0) and one moving away (negative), as well as one that comes too
    // late.
    bool IsWithin(float seconds) const { return time > 0 && time <= seconds; }
};

Approach GetClosestApproach(Vec2 point) {
    const Vec2 ball = Ball::Instance->GetPosition();
    const Vec2 velocity = Ball::Instance->GetVelocity();
    // Projects the point onto the ball's path. A ball at (0, 0) with velocity (0, 4) and a point
    // at (1, 2) give 8 / 16 = 0.5 s, when the ball is at (0, 2) and 1 unit away. The threshold
    // keeps a nearly still ball from dividing by zero.
    const float time = SquaredLength(velocity) > 1e-4f ? Dot(velocity, point - ball) / SquaredLength(velocity) : 0;
    return {time, Distance(point, ball + velocity * time)};
}

}  // namespace

bool TeammateBehaviour::HandleIncomingPass() {
    const Ball& ball = *Ball::Instance;
    const bool isFree = ball.IsInPlay() && !ball.GetCarrier() && !NewPlayerController::Instance->HasBallControl();
    // The deadline is renewed as long as the pass still qualifies, so it only starts to run out
    // once TryGetIncomingPassTarget() finds nothing.
    if (const std::optional<Vec2> target = isFree ? TryGetIncomingPassTarget() : std::nullopt) {
        _incomingPassTarget = *target;
        _incomingPassUntil = Time::Now() + _settings._incomingPassChaseDuration;
        // A run left in place would be resumed by HandleOffBallMovement() after the pass.
        StopLockedInBehindRun();
    }
    if (!isFree || !IsReceivingPass() || Time::Now() >= *_incomingPassUntil ||
        Length(ball.GetVelocity()) < kSlowestChasedBall) {
        StopReceivingPass();
        return false;
    }

    // Re-aims even when the search above found nothing, so that the chase follows the ball and not
    // an old point.
    UpdateIncomingPassTarget();
    _lookAtBallBehaviour.SetEnabled(false);
    MoveOffBallToTarget(_incomingPassTarget, _settings._incomingPassSpeedMultiplier);
    FaceTarget(ball.GetPosition());
    return true;
}

std::optional<Vec2> TeammateBehaviour::TryGetIncomingPassTarget() const {
    const Ball& ball = *Ball::Instance;
    // The last toucher is left out, or he would chase his own kick as if it were a pass to him.
    if (Length(ball.GetVelocity()) < _settings._incomingPassMinimumSpeed || ball.GetLastTouched() == &GetNode())
        return std::nullopt;
    const Approach approach = GetClosestApproach(Position());
    if (!approach.IsWithin(_settings._incomingPassMaximumTime) ||
        approach.distance > _settings._incomingPassDetectionRadius)
        return std::nullopt;

    if (!IsBestReceiverForIncomingBall()) return std::nullopt;
    // Aims only a little ahead of the ball. With the default of 0.4 s, a ball at speed 5 that
    // passes him in 1 s gives a point 2 units ahead of it, not 5.
    return GetInterceptPoint(std::fmin(approach.time, _settings._incomingPassInterceptLookAhead));
}

// A lower score is better. With 1.0 of his own he still goes when another has 0.9, but leaves it
// to one with 0.7. Two players within the tolerance may therefore both go, which is preferred to
// neither going.
bool TeammateBehaviour::IsBestReceiverForIncomingBall() const {
    const auto isBetterPlaced = [this, own = GetIncomingBallReceiverScore(Position())](const Node* other) {
        return own > GetIncomingBallReceiverScore(other->GetPosition()) + kReceiverTolerance;
    };
    return !isBetterPlaced(&User()) && std::ranges::none_of(_teammates, isBetterPlaced);
}

// An approach in 1 s at 0.5 units scores 0.15 + 0.5 = 0.65. A receiver the ball will not reach in
// time gets the highest float, so he can't beat anyone.
float TeammateBehaviour::GetIncomingBallReceiverScore(Vec2 receiver) const {
    const Approach approach = GetClosestApproach(receiver);
    return approach.IsWithin(_settings._incomingPassMaximumTime) ? kWaitingCost * approach.time + approach.distance
                                                                 : std::numeric_limits<float>::max();
}

// The time turns negative once the ball has passed him. Clamping it to 0 sends him to where the
// ball is now, not to a point it has left behind.
void TeammateBehaviour::UpdateIncomingPassTarget() {
    _incomingPassTarget =
        GetInterceptPoint(Clamp(GetClosestApproach(Position()).time, 0.0f, _settings._incomingPassInterceptLookAhead));
}

Vec2 TeammateBehaviour::GetInterceptPoint(float time) {
    const Ball& ball = *Ball::Instance;
    return KeepInsideTouchlines(ball.GetPosition() + ball.GetVelocity() * time, kTouchlineMargin);
}

void TeammateBehaviour::HandleOffBallMovement() {
    _lookAtBallBehaviour.SetEnabled(true);
    if (_inBehindRun) return HandleLockedInBehindRun();

    // Between decisions he keeps the last one, target included, so he does not waver from frame to
    // frame.
    if (Time::Now() >= _nextOffBallDecisionTime) {
        _offBallDecision =
            OffBallRunEvaluator::Evaluate(CreateContext(), _settings._supportPreference, GetCarrierPosition());
        _nextOffBallDecisionTime = Time::Now() + _settings._offBallDecisionInterval;
    }
    if (_offBallDecision.Type != OffBallRunType::RunInBehind)
        return MoveOffBallToTarget(_offBallDecision.Target, GetOffBallSpeedMultiplier(_offBallDecision.Type));

    StartLockedInBehindRun(_offBallDecision.Target);
    HandleLockedInBehindRun();
}

void TeammateBehaviour::StartLockedInBehindRun(Vec2 target) {
    _inBehindRun = {target, Time::Now() + _settings._inBehindRunDuration};
    _inBehindPassReleased = false;
}

// Needs a run to be set, since it reads _inBehindRun unchecked. The release is looked for before
// the deadline, so a pass played just as time runs out still prolongs the run.
void TeammateBehaviour::HandleLockedInBehindRun() {
    const Ball& ball = *Ball::Instance;
    if (!_inBehindPassReleased && !ball.GetCarrier() &&
        Length(ball.GetVelocity()) >= _settings._minimumPassVelocityToCommitRun) {
        // Only the first release resets the deadline. With the defaults a run begun at 10 s ends
        // at 12.4 s; a pass at 12 s moves that to 13.4 s, while one at 10.5 s brings it forward to
        // 11.9 s.
        _inBehindPassReleased = true;
        _inBehindRun->until = Time::Now() + _settings._inBehindRunAfterPassDuration;
    }
    if (Time::Now() >= _inBehindRun->until) return StopLockedInBehindRun();

    // A reference, so that the extended target is kept in the run for the next frames.
    Vec2& target = _inBehindRun->target;
    if (HasReached(target))
        target = KeepInsideTouchlines(target + kRunExtension * GetAttackDirection(), kTouchlineMargin);
    MoveOffBallToTarget(target, GetOffBallSpeedMultiplier(OffBallRunType::RunInBehind));
}

float TeammateBehaviour::GetOffBallSpeedMultiplier(OffBallRunType type) const {
    switch (type) {
        case OffBallRunType::RunInBehind: return _settings._runInBehindSpeedMultiplier;
        case OffBallRunType::StayWide: return _settings._wideRunSpeedMultiplier;
        case OffBallRunType::ComeShort: return _settings._comeShortSpeedMultiplier;
        case OffBallRunType::Support: break;
    }
    return _settings._offBallSpeedMultiplier;
}

void TeammateBehaviour::MoveOffBallToTarget(Vec2 target, float speedFactor) {
    if (!HasReached(target)) return RunTowards(target, speedFactor);
    // Without this he would keep the velocity of his last step after arriving.
    _currentMoveVelocity = {0, 0};
}

// Tries the ball's carrier, then a user close to the ball, then whoever touched it last, so that a
// pass on its way still counts as the passer's. The ball's own position is the last resort.
Vec2 TeammateBehaviour::GetCarrierPosition() {
    const Ball& ball = *Ball::Instance;
    if (ball.GetCarrier()) return ball.GetCarrier()->GetPosition();
    if (Distance(User().GetPosition(), ball.GetPosition()) <= kUserCarryDistance) return User().GetPosition();
    return ball.GetLastTouched() ? ball.GetLastTouched()->GetPosition() : ball.GetPosition();
}

}  // namespace pitchmoor
