/*
 * Settles what happens when the ball reaches the goalkeeper, and moves his gloves and any ball he
 * holds. A collision leads to a catch, a deflection or a diving parry, by canGrab and the speed of
 * impact. Each outcome goes through Stand, which clears the dive, and then starts a timer that
 * shuts out further contacts for a while.
 */
#include "engine/core/random.h"
#include "engine/math/easing.h"
#include "match/ai/goalkeeper_behaviour.h"
#include "match/ai/goalkeeper_tuning.h"
#include "match/audio_manager.h"
#include "match/pitch/ball.h"
#include "match/pitch/ingame_events.h"

namespace pitchmoor {

using namespace Keeper;
using namespace Pitch;

namespace {

Vec2 GetDeflectionTarget(Vec2 keeper, Vec2 ball, Vec2 velocity) {
    // A shot with less than 0.05 of sideways speed has no side of its own, so the side of him on
    // which the ball lies decides.
    const float side = std::abs(velocity.x) < kStraightShotDrift ? Sign(ball.x - keeper.x) : Sign(velocity.x);
    // A draw above 0.35 sends the ball past the post and behind the goal line; the rest drop 2.4
    // in front of him.
    if (Random::Value() > kDeflectionBackIntoPlayChance)
        return {side * (kPostX + kDeflectionWideOffset), kGoalLine + kDeflectionPastGoalOffset};
    return {Clamp(ball.x + side * kDeflectionWideOffset, -kDiveReach, kDiveReach),
            keeper.y - kDeflectionBackIntoPlayDistance};
}

void Groan() {
    AudioManager::Instance->FadeToHighlightOutcomeSound(SoundType::MissCrowd);
}

}  // namespace

void GoalkeeperBehaviour::OnCollisionEnter(const Collision& collision) {
    Ball& ball = *Ball::Instance;
    if (!collision.other.GetNode().HasTag(kBallTag) || !ball.IsInPlay() || _play.recoveryTimer > 0 ||
        _play.diveSlideTimer > 0)
        return;

    const float speed = Length(collision.velocity);
    // Without canGrab even a slow ball is deflected. With it, 9 is caught, 12 deflected and 16
    // parried.
    if (_play.canGrab && speed <= kCatchableShotSpeed) return SecureBall(ball);
    speed >= kFullStretchDiveShotSpeed ? PerformDivingParry(ball, collision) : DeflectBall(ball, collision.velocity);
}

void GoalkeeperBehaviour::SecureBall(Ball& ball) {
    _play.caughtBallPosition = ball.GetPosition();
    _play.ballPickupTimer = 0;
    ball.PlaceAt(ball.GetPosition());
    ball.SetState(Ball::State::HeldByKeeper);
    ball.SetLastTouched(&GetNode());
    IngameEvents::InvokeOnGoalkeeperSave();
    Groan();

    // Stand comes before possession is set. ballInPossession then lasts until OnEnable clears
    // _play.
    Stand(/*canGrab=*/false);
    _play.ballInPossession = true;
    _play.recoveryTimer = kSaveRecoveryCooldown;
}

void GoalkeeperBehaviour::PerformDivingParry(Ball& ball, const Collision& collision) {
    const Vec2 own = GetNode().GetPosition();
    const Vec2 velocity = collision.velocity;
    const Vec2 normal = DirectionOrUp(ball.GetPosition() - own);
    // Mirrors the velocity about the line from him to the ball. With the ball straight in front,
    // (1, 16) becomes (1, -16), and the bias makes it (5, -16). Normalizing afterwards means that
    // the bias turns the rebound without adding speed, which here is 0.82 of 16.03, about 13.1.
    Vec2 rebound = velocity - 2 * Dot(velocity, normal) * normal;
    rebound.x += Sign(rebound.x) * kDiveParrySideBias;
    ball.SetVelocity(Normalized(rebound) *
                     std::fmax(Length(velocity) * kDiveParryVelocityRetention, kMinimumDeflectionSpeed));
    ball.SetLastTouched(&GetNode());
    Groan();

    Vec2 slide = ball.GetPosition() - own;
    // With the ball within 0.01 of his centre there is no direction to slide in, so the contact
    // point is tried, then the rebound set above.
    if (SquaredLength(slide) <= 1e-4f) slide = collision.point - own;
    if (SquaredLength(slide) <= 1e-4f) slide = ball.GetVelocity();
    Stand(/*canGrab=*/false);
    // Must follow Stand, which would clear it. Recovery is left to the end of the slide.
    _play.isDiving = true;
    _play.diveSlideTimer = kDiveSlideDuration;
    _play.diveSlideVelocity = DirectionOrUp(slide) * GetSpeed() * kDiveSlideSpeedMultiplier;
}

void GoalkeeperBehaviour::DeflectBall(Ball& ball, Vec2 velocity) {
    ball.MoveToTarget(GetDeflectionTarget(GetNode().GetPosition(), ball.GetPosition(), velocity),
                      std::fmax(Length(velocity) * kDeflectionSpeedMultiplier, kMinimumDeflectionSpeed));
    Groan();
    Stand(/*canGrab=*/false);
    _play.recoveryTimer = kDeflectionRecoveryCooldown;
}

void GoalkeeperBehaviour::UpdateHeldBall(Ball& ball) {
    _play.ballPickupTimer += Time::DeltaTime();
    ball.PlaceAt(PickedUpTowards((_hands[0]->GetPosition() + _hands[1]->GetPosition()) / 2.0f));
}

void GoalkeeperBehaviour::UpdateHands(const Ball& ball, float fraction) {
    const Vec2 own = GetNode().GetPosition();
    const bool reaching = _play.ballInPossession || _play.isDiving ||
                          (_play.canGrab && Distance(ball.GetPosition(), own) <= kHandReachTrigger);
    // A held ball is placed between the hands, so they aim at the hold point instead of the ball,
    // or the two would chase each other.
    const Vec2 toFocus = (_play.ballInPossession ? PickedUpTowards(own + kBallHoldOffset) : ball.GetPosition()) - own;
    const Vec2 direction = DirectionOrUp(toFocus);
    const Vec2 reach = direction * std::fmin(kHandReachDistance, Length(toFocus));

    for (float side = -1; Node * hand : _hands) {
        // The offset is at right angles to the reach. Reaching down, (0, -1), the first hand goes
        // 0.3 to the left and the second 0.3 to the right.
        const Vec2 target =
            reaching ? reach - side * kHandSeparation * Vec2(direction.y, -direction.x) : kHandRest * Vec2(side, 1);
        hand->localPosition = Lerp(hand->localPosition, target, fraction);
        side = 1;
    }
}

// Halfway through the 0.22 s pickup, at 0.11 s, the result is midway between the catch position
// and the point.
Vec2 GoalkeeperBehaviour::PickedUpTowards(Vec2 point) const {
    return Lerp(_play.caughtBallPosition, point, Ease::SmoothStep(_play.ballPickupTimer / kBallPickupDuration));
}

}  // namespace pitchmoor
