#include "driver/moment_bot.h"

#include <algorithm>
#include <deque>

#include "engine/canvas/virtual_joystick.h"
#include "engine/core/scene.h"
#include "match/pitch/ball.h"
#include "match/pitch/dribbling_mode_toggle.h"
#include "match/pitch/ingame_events.h"
#include "match/pitch/new_player_controller.h"
#include "match/pitch/pitch_figure.h"
#include "match/pitch/pitch_plan.h"

namespace pitchmoor {

using namespace Pitch;

namespace {

constexpr double kReactionSeconds = 0.1;
/// Longer than the match waits for a moment, so that only one that the game itself never ends stops the bot.
constexpr double kLongestMomentSeconds = 120;
/// A person first takes in what the moment shows, and then thinks about four times a second.
constexpr double kHumanLookSeconds = 0.7;
constexpr double kHumanReactionSeconds = 0.25;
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

/// At a keyboard: further off than this he presses the keys afresh, nearer he leans the stick with short taps.
constexpr float kLeanDegrees = 25;
/// A tap is short, and nearer than this is near enough.
constexpr double kLongestTapSeconds = 0.1;
constexpr double kShortestTapSeconds = 0.03;
constexpr int kMostTaps = 3;
constexpr double kSetOffSeconds = 0.07;
constexpr float kNearEnoughDegrees = 1.5f;

Vec2 DirectionOf(const std::vector<std::string>& arrows) {
    ArrowMask keys = 0;
    for (const std::string& arrow : arrows) keys |= ArrowBit(arrow);
    return pitchmoor::DirectionOf(keys);
}

/// The one or two arrow keys of the eight ways nearest to a direction.
std::vector<std::string> ArrowsToward(Vec2 direction) {
    std::vector<std::string> arrows;
    for (const ArrowKey& arrow : kArrowKeys) {
        if (Dot(arrow.direction, direction) > std::sin(22.5f * kRadiansPerDegree)) arrows.emplace_back(arrow.key);
    }
    return arrows;
}

Vec2 StickInput() {
    const auto* stick = Scene::Find<VirtualJoystick>();
    return stick ? stick->GetInput() : Vec2(0);
}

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
    const auto isOver = [&] { return IsDone() || Time::RealNow() - start >= kLongestMomentSeconds; };
    const auto wait = [&](double seconds) { _driver.WaitUntil([this] { return _outcome.has_value(); }, seconds); };
    if (_skill.human) wait(kHumanLookSeconds);
    const double interval = _skill.human ? kHumanReactionSeconds : kReactionSeconds;
    const double lag = _skill.human ? _skill.lagSeconds : 0;
    // What he saw a moment ago is what he does now, while he already looks again.
    std::deque<std::pair<double, std::optional<Decision>>> pending;
    double nextLook = Time::RealNow();
    while (!isOver()) {
        if (Time::RealNow() >= nextLook - kFrameSeconds / 2) {
            pending.emplace_back(Time::RealNow() + lag, (this->*decide)());
            // Looks keep their rhythm, however long a press takes.
            nextLook = std::max(nextLook + interval, Time::RealNow());
        }
        while (!pending.empty() && Time::RealNow() >= pending.front().first - kFrameSeconds / 2 && !isOver()) {
            if (pending.front().second) Carry(*pending.front().second);
            pending.pop_front();
        }
        const double next = pending.empty() ? nextLook : std::min(nextLook, pending.front().first);
        if (!isOver()) wait(std::max(kFrameSeconds, next - Time::RealNow()));
    }
    _driver.Stick({0, 0});
    HoldArrows({});
    if (!_outcome) throw DriverError("A moment on Match does not end.");
    return *_outcome;
}

void MomentBot::Carry(const Decision& decision) {
    if (decision.stick) Steer(*decision.stick, /*exactly=*/decision.tap != nullptr);
    if (!decision.tap || IsDone()) return;
    if (decision.turnFirst && !_skill.keys) _driver.Step();
    if (IsDone()) return;
    if (!_skill.keys) return _driver.Tap(decision.tap);
    _driver.Key(std::string_view(decision.tap) == "pass" ? "Space" : "W");
}

void MomentBot::Steer(Vec2 direction, bool exactly) {
    if (!_skill.keys) return _driver.Stick(direction);
    if (SquaredLength(direction) < 1e-4f) return HoldArrows({});

    const Vec2 wanted = Normalized(direction);
    const Vec2 now = StickInput();
    if (now == Vec2(0) || std::abs(AngleBetween(now, wanted)) > kLeanDegrees) {
        // Pressed afresh, the keys point the stick their way at once. He sees the figure set off before he leans.
        const std::vector<std::string> arrows = ArrowsToward(wanted);
        if (arrows == _heldArrows) {
            HoldArrows({});
            _driver.Step();
        }
        HoldArrows(arrows);
        if (!exactly) return;
        _driver.Wait(kSetOffSeconds);
    }
    // He runs the eight ways of the keys, and aims a kick finer.
    if (exactly) Lean(wanted);
}

void MomentBot::HoldArrows(const std::vector<std::string>& arrows) {
    for (const std::string& held : _heldArrows) {
        if (std::ranges::find(arrows, held) == arrows.end()) _driver.HoldKey(held, false);
    }
    for (const std::string& arrow : arrows) {
        if (std::ranges::find(_heldArrows, arrow) == _heldArrows.end()) _driver.HoldKey(arrow, true);
    }
    _heldArrows = arrows;
}

void MomentBot::Lean(Vec2 direction) {
    const Vec2 held = DirectionOf(_heldArrows);
    for (int tap = 0; tap < kMostTaps && !IsDone(); ++tap) {
        const float left = AngleBetween(StickInput(), direction);
        if (std::abs(left) < kNearEnoughDegrees || StickInput() == Vec2(0)) return;
        // The key that, held as well, turns the held keys' way towards the wanted side.
        const auto lean = std::ranges::find_if(kArrowKeys, [&](const ArrowKey& arrow) {
            const Vec2 with = Normalized(held + arrow.direction);
            return std::ranges::find(_heldArrows, arrow.key) == _heldArrows.end() && with != Vec2(0) &&
                   Cross(held, with) * left > 0;
        });
        if (lean == std::end(kArrowKeys)) return;

        // He watches the stick turn and lets go as it gets there.
        _driver.HoldKey(std::string(lean->key), true);
        const double pressed = Time::RealNow();
        float before = AngleBetween(StickInput(), direction);
        while (!IsDone() && Time::RealNow() - pressed < kLongestTapSeconds) {
            _driver.Step();
            const float after = AngleBetween(StickInput(), direction);
            const float perFrame = std::abs(before - after);
            before = after;
            if (Time::RealNow() - pressed >= kShortestTapSeconds && std::abs(after) <= perFrame / 2) break;
            if (after * left <= 0) break;
        }
        _driver.HoldKey(std::string(lean->key), false);
        _driver.Step();
    }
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
    const Vec2 run = Normalized(forward + kSwerve * danger * Rotate(forward, 90 * side));
    // Dribbling the advanced way he runs through the ball, and never away from a ball that lies loose in front of him.
    const bool loose = DribblingModeToggle::CurrentMode() == DribblingMode::Advanced && !Ball::Instance->GetCarrier();
    if (loose && Dot(run, ball - own) < 0) return {Normalized(ball - own)};
    return {run};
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
