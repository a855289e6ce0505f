/*
 * Attaches the ball to a figure that touches it, slides a marker along x after a target, and walks
 * a figure between a wander point, the ball and a spot away from his nearest team-mate. Possession
 * is read from the ball in each update and not at the collision, so losing the ball is announced
 * as well as winning it. The wander point is drawn on start, before the updates that walk toward
 * it.
 */
#include "match/ai/legacy/spare_components.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "match/pitch/ball.h"
#include "match/pitch/kicking.h"
#include "match/pitch/pitch_figure.h"
#include "match/pitch/pitch_plan.h"

namespace pitchmoor {

void BallController::OnEnable() {
    ListenWhileEnabled(GetNode().Get<PitchFigure>()->GetBody().OnCollisionEnter, [this](const Collision& collision) {
        constexpr Vec2 kHoldOffset{0, 0.75f};
        Node& ball = collision.other.GetNode();
        if (!ball.HasTag(Pitch::kBallTag)) return;
        ball.SetParent(GetNode());
        ball.SetPosition(GetNode().GetPosition() + kHoldOffset);
    });
}

void BallController::Update() {
    const bool hasBall = Ball::Instance->IsAttachedTo(&GetNode());
    // The exchange stores the new state and hands back the old one, so tag and signal change only
    // on a flip. Since the field starts as false, a figure that has never had the ball gets
    // neither.
    if (std::exchange(_hasBall, hasBall) == hasBall) return;
    GetNode().SetTag(hasBall ? "PlayerWithBall" : "PlayerWithoutBall");
    OnHasBallChanged.Raise(GetNode(), hasBall);
}

void AimPoint::ToggleAndFollow(bool on, Vec2 target) {
    _isOn = on;
    _target = target;
    GetNode().SetActive(on);
}

void AimPoint::Update() {
    if (_isOn) GetNode().SetPosition({_target.x, GetNode().GetPosition().y});
}

void MoveToBallWhenClose::Update() {
    const Vec2 target = ChooseTarget();
    GetNode().SetPosition(MoveTowards(GetNode().GetPosition(), target, _settings._teammateSpeed * Time::DeltaTime()));
}

Vec2 MoveToBallWhenClose::ChooseTarget() {
    const Vec2 own = GetNode().GetPosition();
    if (const Vec2 away = own - GetNearestTeammatePosition(); Length(away) < _settings._minDistanceToTeammate) {
        Log::Info("TOO CLOSE TO TEAMMATE!");
        const float x = Random::Range(_settings._minDistanceToTeammate, _settings._maxRandomMovementOffset);
        // Both axes draw their own factor, so the way out is bent at random. The point is stored
        // too, and he goes on toward it once he has room again.
        const float y = Random::Range(_settings._minDistanceToTeammate, _settings._maxRandomMovementOffset);
        return _randomPositionOffset = own + Normalized(away) * Vec2(x, y);
    }
    if (Distance(own, Ball::Instance->GetPosition()) <= _settings._distanceThreshold)
        return Ball::Instance->GetPosition();

    const Vec2 target = _randomPositionOffset;
    if (const float left = Distance(own, target); left > 0.01f && left <= 0.02f) DrawWanderPoint();
    return target;
}

Vec2 MoveToBallWhenClose::GetNearestTeammatePosition() const {
    std::vector<Node*> others = PitchFigure::FindActive(Role::Teammate);
    std::erase(others, &GetNode());
    const Node* nearest = FindClosestToPoint(others, GetNode().GetPosition());
    return nearest ? nearest->GetPosition() : Vec2(0);
}

void MoveToBallWhenClose::DrawWanderPoint() {
    const float reach = _settings._maxRandomMovementOffset;
    // With a reach of 2, x lies between -2 and 2 but y between 0 and 2, so he wanders sideways or
    // up the pitch.
    const float x = Random::Range(-reach, reach);
    _randomPositionOffset = GetNode().GetPosition() + Vec2(x, Random::Range(0.0f, reach));
}

}  // namespace pitchmoor
