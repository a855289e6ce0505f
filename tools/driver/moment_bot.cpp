#include "driver/moment_bot.h"

#include <algorithm>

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
/// A person first takes in what the moment shows, and then thinks about four times a second.
constexpr double kHumanLookSeconds = 0.7;
constexpr double kHumanReactionSeconds = 0.25;
constexpr double kHumanLagSeconds = 0.25;
/// The game's step.
constexpr double kFrameSeconds = 1.0 / 120;
constexpr float kHumanAimErrorDegrees = 5;

constexpr float kShootingDistance = 8;
constexpr float kLongShotDistance = 13;
constexpr float kPressureDistance = 3;
constexpr float kAvoidanceDistance = 5;
constexpr float kTapInDistance = 5;
constexpr float kSwerve = 2.5f;
constexpr float kLayOffDistance = 9.5f;
constexpr float kLongestPass = 14;
/// From further out, a team-mate who is told to shoot aims at the keeper.
constexpr float kShoutDistance = 4;
constexpr float kWingX = 6.5f;
constexpr float kLaneWidth = 1;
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

/// How near the nearest defender is to the way from one point to another.
float Clearance(Vec2 from, Vec2 to) {
    float clearance = kFar;
    for (const Node* defender : PitchFigure::FindActive(Role::Opponent)) {
        const float along = Dot(defender->GetPosition() - from, to - from) / SquaredLength(to - from);
        if (along > 0) clearance = std::fmin(clearance, Distance(defender->GetPosition(), Lerp(from, to, along)));
    }
    return clearance;
}

/// The one away from the keeper, unless only the other can be seen.
Vec2 PickCorner() {
    const Vec2 ball = Ball::Instance->GetPosition();
    const Vec2 open{-Sign(Nearest(Role::Goalkeeper, ball).x) * kCornerX, kGoalLine};
    const Vec2 other{-open.x, open.y};
    return Clearance(ball, open) <= kLaneWidth && Clearance(ball, other) > kLaneWidth ? other : open;
}

}  // namespace

void MomentCounts::Count(HighlightOutcome outcome) {
    using enum HighlightOutcome;
    ++(outcome == Goal ? goal : outcome == Assist ? assist : outcome == Save ? save : lost);
}

MomentBot::MomentBot(Driver& driver, MomentSkill skill, std::mt19937* aim) : _driver(driver), _skill(skill), _aim(aim) {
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
    return Until(&MomentBot::Decide);
}

HighlightOutcome MomentBot::StandStill() {
    return Until(&MomentBot::Idle);
}

HighlightOutcome MomentBot::Until(std::optional<Decision> (MomentBot::*decide)()) {
    const double start = Time::RealNow();
    const auto isOver = [&] { return _outcome || !IsMomentOn() || Time::RealNow() - start >= kLongestMomentSeconds; };
    const auto wait = [&](double seconds) { _driver.WaitUntil([this] { return _outcome.has_value(); }, seconds); };
    if (_skill.human) wait(kHumanLookSeconds);
    const double interval = _skill.human ? kHumanReactionSeconds : kReactionSeconds;
    const bool lags = _skill.human && _skill.lag;
    std::optional<Decision> pending;
    while (!isOver()) {
        // A cycle lasts its interval, however long a press within it takes, and at least a frame.
        const double cycle = Time::RealNow();
        const auto waitUntil = [&](double after) { wait(std::max(kFrameSeconds, cycle + after - Time::RealNow())); };
        if (!lags) {
            if (const auto decision = (this->*decide)()) Carry(*decision);
            waitUntil(interval);
            continue;
        }
        // What he saw a moment ago is what he does now.
        pending = (this->*decide)();
        waitUntil(kHumanLagSeconds);
        if (pending && !isOver()) Carry(*pending);
        waitUntil(interval);
    }
    _driver.Stick({0, 0});
    if (!_outcome) throw DriverError("A moment on Match does not end.");
    return *_outcome;
}

void MomentBot::Carry(const Decision& decision) {
    if (decision.stick) _driver.Stick(*decision.stick);
    if (!decision.tap || !IsMomentOn()) return;
    if (decision.turnFirst) _driver.Step();
    if (!_outcome) _driver.Tap(decision.tap);
}

std::optional<MomentBot::Decision> MomentBot::Decide() {
    const NewPlayerController& user = *NewPlayerController::Instance;
    if (user.IsAimingPenalty()) return ShootAtCorner();
    if (user.GetTouches() == 0) return std::nullopt;
    return user.CanKick(/*isPass=*/false) ? Attack() : Support();
}

Vec2 MomentBot::Aim(Vec2 direction) {
    if (!_skill.human || !_aim) return direction;
    return Rotate(direction, std::normal_distribution<float>(0, kHumanAimErrorDegrees)(*_aim));
}

MomentBot::Decision MomentBot::Attack() {
    const Vec2 own = UserPosition();
    const Vec2 ball = Ball::Instance->GetPosition();
    const Vec2 defender = Nearest(Role::Opponent, own);
    const bool pressed = Distance(defender, own) < kPressureDistance;
    const float distance = Distance(own, kGoal);
    const bool canSeeGoal = Clearance(ball, PickCorner()) > kLaneWidth;
    if (distance < kTapInDistance || (canSeeGoal && distance < (pressed ? kLongShotDistance : kShootingDistance)))
        return ShootAtCorner();

    const Vec2 teammate = Nearest(Role::Teammate, own);
    const bool teammateIsFree = Distance(Nearest(Role::Opponent, teammate), teammate) > kPressureDistance;
    const bool teammateIsWellPlaced =
        Distance(teammate, kGoal) < kLayOffDistance && Distance(teammate, own) < kLongestPass;
    const bool wantsToPass =
        Distance(teammate, kGoal) < distance && (teammateIsWellPlaced || (pressed && teammateIsFree));
    if (wantsToPass && Clearance(ball, teammate) > kLaneWidth &&
        NewPlayerController::Instance->CanKick(/*isPass=*/true)) {
        // A person turns to the one he passes to, and not quite exactly.
        if (_skill.human) return {Aim(Normalized(teammate - own)), "pass", /*turnFirst=*/true};
        return {std::nullopt, "pass"};
    }

    // Towards the goal, bending round a defender who is in the way, but not over the touchline.
    const Vec2 forward = Normalized(kGoal - own);
    const float side = std::abs(own.x) > kWingX ? Sign(own.x) : -Sign(Cross(forward, defender - own));
    const float danger =
        Dot(forward, defender - own) > 0 ? 1 - Clamp01(Distance(defender, own) / kAvoidanceDistance) : 0;
    return {Normalized(forward + kSwerve * danger * Rotate(forward, 90 * side))};
}

MomentBot::Decision MomentBot::Support() {
    const Ball& ball = *Ball::Instance;
    if (!PitchFigure::Is(ball.GetCarrier(), Role::Teammate)) return {Normalized(ball.GetPosition() - UserPosition())};

    const bool shout = Distance(ball.GetPosition(), kGoal) < kShoutDistance;
    return {ClampLength(kPenaltySpot - UserPosition(), 1), shout ? "shoot" : nullptr};
}

MomentBot::Decision MomentBot::ShootAtCorner() {
    const Vec2 ball = Ball::Instance->GetPosition();
    // A shot goes to a far point measured from the goal, so he faces a little wide of where it should go.
    const Vec2 direction = Aim(Normalized(PickCorner() - ball));
    return {Normalized(direction * (kFar + Distance(ball, kGoal)) + ball - kGoal), "shoot", /*turnFirst=*/true};
}

}  // namespace pitchmoor
