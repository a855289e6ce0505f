/*
 * Moves the opposing goalkeeper and settles from one update to the next whether he may catch the
 * ball. In open play a chain of tests on the ball picks his movement, the first that fits winning;
 * a penalty instead carries him to a target chosen beforehand. The flags and timers in _play are
 * shared with the code that meets the ball: canGrab permits a catch there, and the slide and
 * recovery timers started there hold him back here. SetGoalkeeperMode belongs after enabling,
 * because OnEnable clears _play and with it a penalty's canGrab.
 */
#include "match/ai/goalkeeper_behaviour.h"

#include "engine/core/random.h"
#include "engine/stage/sprite.h"
#include "match/ai/goalkeeper_tuning.h"
#include "match/pitch/ball.h"
#include "match/pitch/ingame_settings.h"
#include "match/pitch/new_player_controller.h"
#include "match/pitch/pitch_art.h"
#include "match/pitch/pitch_figure.h"

namespace pitchmoor {

using namespace Keeper;
using namespace Pitch;

namespace {

bool IsInGoalMouth(Vec2 ball) {
    return std::abs(ball.x) <= kPostX + kGoalMouthClaimHorizontalPadding &&
           ball.y >= kGoalLine - kGoalMouthClaimDepth && ball.y <= kGoalLine + kGoalMouthClaimBackPadding;
}

// An attacking carrier comes first. Failing that, an attacker who touched the ball last still
// counts while he is within 0.95 of it, so a ball pushed slightly ahead in a dribble remains his.
const Node* GetAttackerWithBall(const Ball& ball) {
    if (PitchFigure::IsAttacker(ball.GetCarrier())) return ball.GetCarrier();
    const Node* toucher = ball.GetLastTouched();
    return PitchFigure::IsAttacker(toucher) &&
                   Distance(toucher->GetPosition(), ball.GetPosition()) <= kAttackerControlDistance
               ? toucher
               : nullptr;
}

/// Where the ball will cross his line.
Vec2 GetDiveTarget(Vec2 ball, Vec2 velocity) {
    // A ball hardly moving along y would divide by almost zero, and one moving away would give a
    // negative time. Both get zero seconds, so the target is the ball's own x. A ball 6 short of
    // kLineY at velocity (1, 12) takes 0.5 s and crosses 0.5 further right.
    const float seconds = std::abs(velocity.y) > 0.01f ? std::fmax((kLineY - ball.y) / velocity.y, 0.0f) : 0;
    return {Clamp(ball.x + velocity.x * seconds, -kDiveReach, kDiveReach), kLineY};
}

Vec2 GetLineTarget(float x) {
    return {Clamp(x, -kLineTrackingReach, kLineTrackingReach), kLineY};
}

Vec2 GetRushOutTarget(Vec2 attacker) {
    return {Clamp(attacker.x, -kDiveReach, kDiveReach), Clamp(attacker.y, kLineY - kMaxRushOutDistance, kLineY)};
}

}  // namespace

GoalkeeperBehaviour::GoalkeeperBehaviour(Node& node) : Component(node), _ingameStats(*node.Get<IngameStats>()) {
    for (Node*& glove : _hands) {
        glove = &node.AddChild("Hand");
        glove->Add<Sprite>(kHands, [](Painter& painter) {
            DrawDisc(painter, {0, 0}, kHandRadius + 4, Color::White());
        });
    }
}

void GoalkeeperBehaviour::SetGoalkeeperMode(GoalkeeperMode mode) {
    _goalkeeperMode = mode;
    if (mode != GoalkeeperMode::Penalty) return;

    _play.canGrab = true;
    _play.diveMade = false;
    // His present position supplies the dive's y, and for Middle the whole target, so a Middle
    // dive is over at its first update.
    _divingTarget = GetNode().GetPosition();
    const auto direction = static_cast<DivingDirection>(Random::Range(0, 3));
    if (direction != DivingDirection::Middle)
        _divingTarget.x = direction == DivingDirection::Right ? kPenaltyDiveReach : -kPenaltyDiveReach;
}

float GoalkeeperBehaviour::GetSpeedPercent() const {
    return IngameSettings::Skill(_ingameStats.Speed);
}

float GoalkeeperBehaviour::GetGoalkeeperDivingDelay() const {
    return IngameSettings::Instance->GetGoalkeeperDivingDelay(_ingameStats.Speed);
}

float GoalkeeperBehaviour::GetGoalkeeperDivingDistance() const {
    return IngameSettings::Instance->GetGoalkeeperDivingDistance(_ingameStats.Speed);
}

bool GoalkeeperBehaviour::IsShotComingTowardsGoal() const {
    return IsBallTravellingTowardsGoal(kShotDetectionVelocity, kShotDetectionAlignment);
}

// _play is cleared before UpdateHands reads it, and a fraction of 1 puts the gloves on their
// targets at once. The diving delay is read here and kept until he is next enabled.
void GoalkeeperBehaviour::OnEnable() {
    _play = {};
    _modifiedDelay = GetGoalkeeperDivingDelay();
    UpdateHands(*Ball::Instance, /*fraction=*/1);
    ListenWhileEnabled(GetNode().Get<PitchFigure>()->GetBody().OnCollisionEnter, this,
                       &GoalkeeperBehaviour::OnCollisionEnter);
}

void GoalkeeperBehaviour::Update() {
    Ball& ball = *Ball::Instance;
    _play.recoveryTimer = std::fmax(_play.recoveryTimer - Time::DeltaTime(), 0.0f);
    if (_goalkeeperMode == GoalkeeperMode::Penalty) {
        UpdatePenalty();
    } else {
        _play.diveSlideTimer > 0 ? UpdateDiveSlide() : UpdateOpenPlay(ball);
    }
    // The ball follows after he has moved, and the hands after that, so that a held ball travels
    // with him in the same update.
    if (_play.ballInPossession) UpdateHeldBall(ball);
    UpdateHands(ball, kHandMoveSpeed * Time::DeltaTime());
}

int GoalkeeperBehaviour::UpdateOrder() const {
    return kKeeperOrder;
}

void GoalkeeperBehaviour::UpdateOpenPlay(Ball& ball) {
    const Vec2 own = GetNode().GetPosition();
    const Vec2 target = ball.GetPosition();
    if (!ball.IsInPlay() || _play.recoveryTimer > 0) return Stand(/*canGrab=*/false);

    if (IsInGoalMouth(target)) {
        Stand(/*canGrab=*/true);
        // He steps before the distance is measured, so a step that brings him within reach secures
        // the ball in this update, without waiting for a collision.
        MoveGoalkeeper(target, kGoalMouthClaim);
        if (Distance(GetNode().GetPosition(), target) <= kGrabDistance) SecureBall(ball);
        return;
    }
    if (target.y > own.y + kBallBehindMargin) {
        Stand(/*canGrab=*/false);
        return MoveGoalkeeper(GetLineTarget(own.x), kRetreat);
    }
    // FaceShot leaves canGrab alone, so it is set here from the ball's present speed: at 8 he may
    // catch it, at 13 he may not.
    if (IsBallTravellingTowardsGoal(kDiveCommitVelocity, kDiveCommitAlignment)) {
        _play.canGrab = Length(ball.GetVelocity()) <= kCatchableShotSpeed;
        return FaceShot(ball);
    }

    // He comes out only for an attacker in front of him, at a smaller y, so one who has already
    // gone past does not draw him off his line.
    const Node* attacker = GetAttackerWithBall(ball);
    if (attacker && Distance(attacker->GetPosition(), kGoal) <= kRushOutTriggerDistance &&
        attacker->GetPosition().y < own.y) {
        Stand(/*canGrab=*/true);
        return MoveGoalkeeper(GetRushOutTarget(attacker->GetPosition()), kRushOut);
    }
    if (Distance(own, target) <= kGrabDistance && Distance(target, kGoal) <= kRushOutTriggerDistance &&
        Length(ball.GetVelocity()) < kDiveCommitVelocity) {
        Stand(/*canGrab=*/true);
        return MoveGoalkeeper(target, kLooseBallClaim);
    }
    if (IsShotComingTowardsGoal()) {
        _play.canGrab = true;
        return FaceShot(ball);
    }
    Stand(/*canGrab=*/false);
    TrackLine(target.x);
}

// The dive runs while GetTouches() is zero and ends within 0.05 of the target. diveMade then keeps
// it from starting again.
void GoalkeeperBehaviour::UpdatePenalty() {
    _play.isDiving = !_play.diveMade && NewPlayerController::Instance->GetTouches() == 0;
    if (!_play.isDiving) return;
    MoveGoalkeeper(_divingTarget, kPenaltyDive);
    _play.diveMade = Distance(GetNode().GetPosition(), _divingTarget) <= kArrivalDistance;
}

void GoalkeeperBehaviour::UpdateDiveSlide() {
    GetNode().localPosition += _play.diveSlideVelocity * Time::DeltaTime();
    // The slide slows in proportion to its speed: at 60 updates a second it loses about 13% in
    // each. Recovery starts when it ends, so a parry costs him 0.22 s and then 0.52 s.
    _play.diveSlideVelocity = Lerp(_play.diveSlideVelocity, Vec2(0), Time::DeltaTime() * kDiveSlideDeceleration);
    _play.diveSlideTimer -= Time::DeltaTime();
    if (_play.diveSlideTimer > 0) return;

    _play.diveSlideTimer = 0;
    _play.isDiving = false;
    _play.recoveryTimer = kDeflectionRecoveryCooldown;
}

// Clearing divingTimer makes the next shot wait the full diving delay again, which is why the shot
// branch does not come through here.
void GoalkeeperBehaviour::Stand(bool canGrab) {
    _play.canGrab = canGrab;
    _play.isDiving = false;
    _play.divingTimer = 0;
}

// The delay builds up over successive updates that see the shot. Until it has passed he shuffles
// along his line; after that the target is worked out afresh each time, so he follows a ball that
// changes course.
void GoalkeeperBehaviour::FaceShot(const Ball& ball) {
    _play.divingTimer += Time::DeltaTime();
    _play.isDiving = _play.divingTimer >= _modifiedDelay;
    if (!_play.isDiving) return TrackLine(ball.GetPosition().x);

    const Vec2 velocity = ball.GetVelocity();
    MoveGoalkeeper(GetDiveTarget(ball.GetPosition(), velocity),
                   Length(velocity) >= kFullStretchDiveShotSpeed ? kFullStretchDive : kDive);
}

void GoalkeeperBehaviour::TrackLine(float x) {
    MoveGoalkeeper(GetLineTarget(x), kLineTracking);
}

void GoalkeeperBehaviour::MoveGoalkeeper(Vec2 target, Vec2 multiplier) {
    // The multiplier's x and y are the two ends of a range. At a speed percent of 0.5, kDive gives
    // 3.1 to 6.0 halfway, which is 4.55 times his speed.
    const float step = GetSpeed() * Lerp(multiplier.x, multiplier.y, GetSpeedPercent()) * Time::DeltaTime();
    GetNode().SetPosition(MoveTowards(GetNode().GetPosition(), target, step));
}

float GoalkeeperBehaviour::GetSpeed() const {
    return IngameSettings::Instance->GetSpeed(_ingameStats.Speed);
}

// The dot product of the two unit vectors is the cosine of the angle between the ball's path and
// the way to the goal, so a minimum of 0.45 allows about 63 degrees. A carried ball does not
// count, however fast.
bool GoalkeeperBehaviour::IsBallTravellingTowardsGoal(float minimumSpeed, float minimumAlignment) const {
    const Ball& ball = *Ball::Instance;
    const Vec2 toGoal = kGoal - ball.GetPosition();
    return !ball.GetCarrier() && Length(ball.GetVelocity()) >= minimumSpeed &&
           Length(toGoal) <= GetGoalkeeperDivingDistance() &&
           Dot(Normalized(toGoal), Normalized(ball.GetVelocity())) > minimumAlignment;
}

}  // namespace pitchmoor
