#include "driver/moment_bot.h"

#include "engine/core/scene.h"
#include "match/pitch/ball.h"
#include "match/pitch/ingame_events.h"
#include "match/pitch/new_player_controller.h"
#include "match/pitch/pitch_figure.h"
#include "match/pitch/pitch_plan.h"

namespace pitchmoor {

using namespace Pitch;

namespace {

constexpr double kReactionSeconds = 0.1;
constexpr double kLongestMomentSeconds = 60;

constexpr float kShootingDistance = 8;
constexpr float kLongShotDistance = 12;
constexpr float kPressureDistance = 3;
constexpr float kAvoidanceDistance = 5;
constexpr float kCornerX = 2.9f;

Vec2 UserPosition() {
    return NewPlayerController::Instance->GetNode().GetPosition();
}

/// Far away when there is none.
Vec2 Nearest(Role role, Vec2 from) {
    Vec2 nearest{kFar, kFar};
    for (const Node* figure : PitchFigure::FindActive(role)) {
        if (Distance(figure->GetPosition(), from) < Distance(nearest, from)) nearest = figure->GetPosition();
    }
    return nearest;
}

}  // namespace

void MomentCounts::Count(HighlightOutcome outcome) {
    using enum HighlightOutcome;
    ++(outcome == Goal ? goal : outcome == Assist ? assist : outcome == Save ? save : lost);
}

MomentBot::MomentBot(Driver& driver) : _driver(driver) {
    for (auto* event : {&IngameEvents::OnGoalScored, &IngameEvents::OnAssistGiven, &IngameEvents::OnGoalkeeperSave,
                        &IngameEvents::OnPossessionLost}) {
        _subscriptions.push_back(
            event->Subscribe([this](HighlightOutcome outcome) { _outcome = _outcome.value_or(outcome); }));
    }
}

bool MomentBot::IsMomentOn() {
    return Scene::Find<Ball>() != nullptr;
}

HighlightOutcome MomentBot::Play() {
    return Until(&MomentBot::Act);
}

HighlightOutcome MomentBot::StandStill() {
    return Until(&MomentBot::Idle);
}

HighlightOutcome MomentBot::Until(void (MomentBot::*act)()) {
    const double start = Time::RealNow();
    while (!_outcome && IsMomentOn() && Time::RealNow() - start < kLongestMomentSeconds) {
        (this->*act)();
        _driver.WaitUntil([this] { return _outcome.has_value(); }, kReactionSeconds);
    }
    _driver.Stick({0, 0});
    if (!_outcome) throw DriverError("A moment on Match does not end.");
    return *_outcome;
}

void MomentBot::Act() {
    const NewPlayerController& user = *NewPlayerController::Instance;
    if (user.IsAimingPenalty()) return ShootAtCorner();
    if (user.GetTouches() == 0) return;
    user.CanKick(/*isPass=*/false) ? Attack() : Support();
}

void MomentBot::Attack() {
    const Vec2 own = UserPosition();
    const Vec2 defender = Nearest(Role::Opponent, own);
    const bool pressed = Distance(defender, own) < kPressureDistance;
    if (Distance(own, kGoal) < (pressed ? kLongShotDistance : kShootingDistance)) return ShootAtCorner();

    const Vec2 teammate = Nearest(Role::Teammate, own);
    const bool teammateIsBetterPlaced = Distance(teammate, kGoal) < Distance(own, kGoal);
    if (pressed && teammateIsBetterPlaced && NewPlayerController::Instance->CanKick(/*isPass=*/true))
        return _driver.Tap("pass");

    // Towards the goal, bending round a defender who is in the way.
    const Vec2 forward = Normalized(kGoal - own);
    const Vec2 aside = Rotate(forward, Cross(forward, defender - own) > 0 ? -90 : 90);
    const float danger =
        Dot(forward, defender - own) > 0 ? 1 - Clamp01(Distance(defender, own) / kAvoidanceDistance) : 0;
    _driver.Stick(Normalized(forward + 2 * danger * aside));
}

void MomentBot::Support() {
    const Ball& ball = *Ball::Instance;
    if (!PitchFigure::Is(ball.GetCarrier(), Role::Teammate))
        return _driver.Stick(Normalized(ball.GetPosition() - UserPosition()));

    _driver.Stick(ClampLength(kPenaltySpot - UserPosition(), 1));
    if (Distance(ball.GetPosition(), kGoal) < kShootingDistance) _driver.Tap("shoot");
}

void MomentBot::ShootAtCorner() {
    const Vec2 ball = Ball::Instance->GetPosition();
    const float keeperX = Nearest(Role::Goalkeeper, ball).x;
    const float side = keeperX != 0 ? -Sign(keeperX) : Time::Frame() % 2 == 0 ? 1.0f : -1.0f;

    // A shot goes to a far point measured from the goal, so he faces a little wide of where it should go.
    const Vec2 direction = Normalized(Vec2(side * kCornerX, kGoalLine) - ball);
    _driver.Stick(Normalized(direction * (kFar + Distance(ball, kGoal)) + ball - kGoal));
    _driver.Step();
    if (!_outcome) _driver.Tap("shoot");
}

}  // namespace pitchmoor
