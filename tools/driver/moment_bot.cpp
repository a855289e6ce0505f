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
#include "match/pitch/user_attributes.h"

namespace pitchmoor {

using namespace Pitch;

namespace {

constexpr double kReactionSeconds = 0.1;
/// Of real time: longer than the match waits for a moment, so that only one that the game itself never ends stops
/// the bot.
constexpr double kGiveUpSeconds = 120;
/// A person first takes in what the moment shows, and then thinks about four times a second, but not to a beat: were he
/// to, his thoughts would fall in step with the kicks that he carries out a delay after them, and how soon he saw what
/// a kick did would jump as the delay passed one beat.
constexpr double kHumanLookSeconds = 0.7;
constexpr double kHumanQuickestThoughtSeconds = 0.1;
constexpr double kHumanSlowestThoughtSeconds = 0.4;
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
/// Where he stands to shoot a ball that lies the wrong side of him.
constexpr float kBehindTheBall = 0.8f;

/// At a keyboard a person's taps last 50 to 130 ms, 80 on average, and he sees where the stick points only a fifth of
/// a second after he has acted.
constexpr double kShortestTapSeconds = 0.05;
constexpr double kCommonestTapSeconds = 0.06;
constexpr double kLongestTapSeconds = 0.13;
constexpr double kSightSeconds = 0.2;
constexpr int kMostTaps = 3;
/// As long as the stick would be pushed to walk him the last of the way to where he means to stand.
constexpr float kNearEnoughToStand = 0.5f;
/// The soonest he presses one more key after the last: slower than a chord.
constexpr double kNextKeySeconds = 0.1;
/// A shot that one of the eight ways puts this near a corner, inside the post and wide of the keeper, he takes as it
/// is, without tapping to aim it.
constexpr float kReadyCornerSlack = 1.6f;
constexpr float kPostMargin = 0.3f;
constexpr float kKeeperGap = 1.0f;
/// Before he has seen what a tap does, he taps while the stick is further off than this.
constexpr float kNearEnoughDegrees = 1.5f;

/// The one or two arrow keys of the eight ways nearest to a direction.
ArrowMask ArrowsToward(Vec2 direction) {
    ArrowMask arrows = 0;
    for (const ArrowKey& arrow : kArrowKeys) {
        if (Dot(arrow.direction, direction) > std::sin(22.5f * kRadiansPerDegree)) arrows |= ArrowBit(arrow.key);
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

/// The one away from the keeper, unless only the other can be seen from the ball.
Vec2 PickCorner(Vec2 ball) {
    const Vec2 open{-Sign(Nearest(Role::Goalkeeper, ball).x) * kCornerX, kGoalLine};
    const Vec2 other{-open.x, open.y};
    return Clearance(ball, open) <= kLaneWidth && Clearance(ball, other) > kLaneWidth ? other : open;
}

/// Where a shot struck facing this way from the ball crosses the goal line.
float LandsAt(Vec2 ball, Vec2 facing) {
    const Vec2 target = kGoal + facing * kFar;
    return ball.x + (kGoalLine - ball.y) / (target.y - ball.y) * (target.x - ball.x);
}

/// The key that, tapped while these are held, leans their way towards the side of `toward`; none when none does.
const ArrowKey* LeaningKey(ArrowMask held, float toward) {
    const Vec2 way = DirectionOf(held);
    const auto lean = std::ranges::find_if(kArrowKeys, [&](const ArrowKey& arrow) {
        const Vec2 with = DirectionOf(held | ArrowBit(arrow.key));
        return (held & ArrowBit(arrow.key)) == 0 && with != Vec2(0) && Cross(way, with) * toward > 0;
    });
    return lean == std::end(kArrowKeys) ? nullptr : &*lean;
}

/// Where a tap of the key leaves the keys' way, leant as far as he has seen taps lean it.
Vec2 Leant(ArrowMask held, const ArrowKey& key, float degrees) {
    const Vec2 way = DirectionOf(held);
    const Vec2 with = DirectionOf(held | ArrowBit(key.key));
    return Rotate(way, std::copysign(std::fmin(degrees, std::abs(AngleBetween(way, with))), AngleBetween(way, with)));
}

}  // namespace

std::optional<MomentBot::KeyShot> MomentBot::PlanKeyShot(Vec2 ball, Vec2 corner) const {
    const Vec2 keeper = Nearest(Role::Goalkeeper, ball);
    const auto goesIn = [&](Vec2 facing) {
        const float x = LandsAt(ball, facing);
        const bool inside = std::abs(x) >= kCornerX - kReadyCornerSlack && std::abs(x) <= kPostX - kPostMargin;
        return inside && std::abs(x - keeper.x) > kKeeperGap && Clearance(ball, {x, kGoalLine}) > kLaneWidth;
    };
    // The fewest taps first, and of those the shot nearest to the corner.
    for (const bool tapped : {false, true}) {
        std::optional<KeyShot> best;
        float bestOff = kFar;
        for (ArrowMask way = 1; way < 16; ++way) {
            const Vec2 straight = DirectionOf(way);
            if (straight.y <= 0 || ArrowsToward(straight) != way) continue;
            for (const float side : {-1.0f, 1.0f}) {
                const ArrowKey* key = tapped ? LeaningKey(way, side) : nullptr;
                if (tapped && (!key || _feel.TapLeanDegrees() <= 0)) continue;
                const Vec2 facing = key ? Leant(way, *key, _feel.TapLeanDegrees()) : straight;
                const float off = std::abs(LandsAt(ball, facing) - corner.x);
                if (facing.y > 0 && goesIn(facing) && off < bestOff) {
                    best = KeyShot{way, key};
                    bestOff = off;
                }
            }
        }
        if (best) return best;
    }
    return std::nullopt;
}

void MomentCounts::Count(HighlightOutcome outcome) {
    using enum HighlightOutcome;
    ++(outcome == Goal ? goal : outcome == Assist ? assist : outcome == Save ? save : lost);
}

void KeyFeel::Saw(float leanDegrees) {
    _leanDegrees += std::abs(leanDegrees);
    ++_taps;
}

MomentBot::MomentBot(Driver& driver, MomentSkill skill, std::mt19937* chances, KeyFeel* feel)
    : _driver(driver), _skill(skill), _chances(chances), _feel(feel ? *feel : _ownFeel) {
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

HighlightOutcome MomentBot::Until(std::optional<Decision> (MomentBot::*decide)(const Outlook&)) {
    const double start = Time::RealNow();
    const auto isOver = [&] { return IsDone() || Time::RealNow() - start >= kGiveUpSeconds; };
    if (_skill.human) Wait(kHumanLookSeconds);
    const double lag = _skill.human ? _skill.lagSeconds : 0;
    // What he saw a moment ago is what he does now, while he already looks again, knowing what he has decided.
    Pending pending;
    double nextLook = Time::RealNow();
    while (!isOver()) {
        if (Time::RealNow() >= nextLook - kFrameSeconds / 2) {
            if (Time::RealNow() - _keysChangedAt >= kSightSeconds - kFrameSeconds / 2) See();
            pending.emplace_back(Time::RealNow() + lag, (this->*decide)(Expect(pending)));
            // Looks keep their rhythm, however long a press takes.
            nextLook = std::max(nextLook + ThinkingSeconds(), Time::RealNow());
        }
        while (!pending.empty() && Time::RealNow() >= pending.front().first - kFrameSeconds / 2 && !isOver()) {
            if (pending.front().second) Carry(*pending.front().second);
            pending.pop_front();
        }
        const double next = pending.empty() ? nextLook : std::min(nextLook, pending.front().first);
        if (!isOver()) Wait(std::max(kFrameSeconds, next - Time::RealNow()));
    }
    _driver.Stick({0, 0});
    HoldArrows(0);
    if (!_outcome) throw DriverError("A moment on Match does not end.");
    return *_outcome;
}

MomentBot::Outlook MomentBot::Expect(const Pending& pending) const {
    const NewPlayerController& user = *NewPlayerController::Instance;
    const Ball& ball = *Ball::Instance;
    Outlook outlook{.position = UserPosition(),
                    .ball = ball.GetPosition(),
                    .teammateHasBall = PitchFigure::Is(ball.GetCarrier(), Role::Teammate),
                    .touches = user.GetTouches()};
    // He runs as he has decided, with the ball at his feet while he has it, until the last of his decisions is done.
    const bool dribbles = user.CanKick(/*isPass=*/false);
    const float speed = user.GetTouches() < 2 ? 0 : UserAttributes::Speed();
    Vec2 run = StickInput();
    double from = Time::RealNow();
    for (const auto& [due, decision] : pending) {
        if (!decision) continue;
        const Vec2 step = run * speed * static_cast<float>(std::fmax(due - from, 0));
        outlook.position += step;
        if (dribbles && outlook.hasBall) outlook.ball += step;
        from = std::fmax(from, due);
        if (decision->stick) run = ClampLength(*decision->stick, 1);
        if (!decision->kickTo) continue;
        outlook.hasBall = false;
        outlook.ball = *decision->kickTo;
        outlook.teammateHasBall = std::string_view(decision->tap) == "pass";
        --outlook.touches;
    }
    return outlook;
}

void MomentBot::Carry(const Decision& decision) {
    // At the keys a pass finds the team-mate ahead however he faces, and a shot that one of the keys' eight ways puts
    // in goes that way: he aims finer only a shot that needs it.
    const bool shot = decision.tap && std::string_view(decision.tap) == "shoot" && decision.kickTo;
    const std::optional<KeyShot> planned = _skill.keys && shot && !NewPlayerController::Instance->IsAimingPenalty()
                                               ? PlanKeyShot(Ball::Instance->GetPosition(), *decision.kickTo)
                                               : std::nullopt;
    if (planned) {
        // A tap of his that he has not seen yet may have leant the stick: he looks before he plans from it.
        if (_unseenTapFrom) LookAtStick();
        const Vec2 stick = _seenStick.value_or(DirectionOf(_heldArrows));
        if (_heldArrows != planned->way ||
            std::abs(AngleBetween(stick, DirectionOf(planned->way))) > kNearEnoughDegrees)
            PressAfresh(planned->way);
        if (planned->tap) TapArrow(*planned->tap);
    } else if (decision.stick) {
        Steer(*decision.stick, /*exactly=*/decision.tap != nullptr && (!_skill.keys || shot));
    }
    if (!decision.tap || IsDone()) return;
    // Nor does a person press Space or W as one with the arrows, even only to call for a team-mate's kick.
    const bool arrowsJustChanged = _skill.keys && Time::RealNow() - _keysChangedAt < kFrameSeconds / 2;
    if (decision.turnFirst || arrowsJustChanged) _driver.Step();
    if (IsDone()) return;
    if (!_skill.keys) return _driver.Tap(decision.tap);
    _driver.Key(std::string_view(decision.tap) == "pass" ? "Space" : "W");
}

void MomentBot::Wait(double seconds) {
    _driver.WaitUntil([this] { return _outcome.has_value(); }, seconds);
}

void MomentBot::Steer(Vec2 direction, bool exactly) {
    if (!_skill.keys) return _driver.Stick(direction);
    // The keys run at full speed or not at all: near where he means to be, he lets go.
    if (Length(direction) < kNearEnoughToStand) return HoldArrows(0);

    // Pressed afresh, the keys point the stick their way. He presses them so unless the stick points nearer than that
    // already, by more than one of his taps leans it: as he last saw it, or, not having seen it since he pressed the
    // keys he holds, their way.
    const Vec2 wanted = Normalized(direction);
    const ArrowMask arrows = ArrowsToward(wanted);
    const Vec2 stick = _seenStick.value_or(DirectionOf(_heldArrows));
    const float off = stick == Vec2(0) ? 180 : std::abs(AngleBetween(stick, wanted));
    if (off > std::abs(AngleBetween(DirectionOf(arrows), wanted)) + _feel.TapLeanDegrees()) PressAfresh(arrows);
    // He runs the eight ways of the keys, and aims a kick finer, once he sees where the stick points.
    if (!exactly) return;
    if (!_seenStick) LookAtStick();
    Lean(wanted);
}

void MomentBot::PressAfresh(ArrowMask arrows) {
    // A new way to run is a fresh press, all keys let go for a frame first.
    if (_heldArrows != 0) {
        HoldArrows(0);
        _driver.Step();
    }
    HoldArrows(arrows);
    // Pressed afresh, the keys point the stick their way at once, as he knows, but for an aim that leans from where it
    // stays.
    if (!NewPlayerController::Instance->IsAimingPenalty()) _seenStick = DirectionOf(arrows);
}

void MomentBot::HoldArrows(ArrowMask arrows) {
    if (arrows == _heldArrows) return;
    for (const ArrowKey& arrow : kArrowKeys) {
        const ArrowMask bit = ArrowBit(arrow.key);
        if ((arrows & bit) != (_heldArrows & bit)) _driver.HoldKey(std::string(arrow.key), (arrows & bit) != 0);
    }
    _heldArrows = arrows;
    _seenStick.reset();
    _unseenTapFrom.reset();
    _keysChangedAt = Time::RealNow();
}

void MomentBot::TapArrow(const ArrowKey& key) {
    // He taps again only once he has seen what the last tap did, and never as one with the keys he has just pressed.
    Wait(std::fmax(std::fmax(_lastTapAt + kSightSeconds, _keysChangedAt + kNextKeySeconds) - Time::RealNow(), 0));
    if (_unseenTapFrom) See();
    const Vec2 before = _seenStick.value_or(DirectionOf(_heldArrows));
    _driver.HoldKey(std::string(key.key), true);
    _driver.Wait(TapSeconds());
    _driver.HoldKey(std::string(key.key), false);
    _keysChangedAt = _lastTapAt = Time::RealNow();
    _seenStick.reset();
    _unseenTapFrom = before;
}

void MomentBot::LookAtStick() {
    Wait(std::fmax(_keysChangedAt + kSightSeconds - Time::RealNow(), 0));
    See();
}

void MomentBot::See() {
    _seenStick = StickInput();
    // What his last tap did, he learns as soon as he sees it.
    if (_unseenTapFrom && *_seenStick != Vec2(0)) _feel.Saw(AngleBetween(*_unseenTapFrom, *_seenStick));
    _unseenTapFrom.reset();
}

void MomentBot::Lean(Vec2 direction) {
    for (int tap = 0; tap < kMostTaps && !IsDone(); ++tap) {
        // He taps while a tap, as far as he has seen one lean it, brings the stick nearer.
        const Vec2 before = *_seenStick;
        const float left = AngleBetween(before, direction);
        const float nearEnough = _feel.TapLeanDegrees() > 0 ? _feel.TapLeanDegrees() / 2 : kNearEnoughDegrees;
        if (std::abs(left) <= nearEnough || before == Vec2(0)) return;
        const ArrowKey* lean = LeaningKey(_heldArrows, left);
        if (!lean) return;
        TapArrow(*lean);
        // He sees what it did only a little later, and remembers it.
        LookAtStick();
    }
}

double MomentBot::ThinkingSeconds() {
    if (!_skill.human) return kReactionSeconds;
    if (!_chances) return (kHumanQuickestThoughtSeconds + kHumanSlowestThoughtSeconds) / 2;
    return std::uniform_real_distribution<double>(kHumanQuickestThoughtSeconds, kHumanSlowestThoughtSeconds)(*_chances);
}

double MomentBot::TapSeconds() {
    constexpr double kSpread = kLongestTapSeconds - kShortestTapSeconds;
    if (!_chances) return (kShortestTapSeconds + kCommonestTapSeconds + kLongestTapSeconds) / 3;
    // From a triangle that rises steeply to the commonest length and falls slowly to the longest.
    const double u = std::uniform_real_distribution<double>(0, 1)(*_chances);
    const double rising = (kCommonestTapSeconds - kShortestTapSeconds) / kSpread;
    return u < rising ? kShortestTapSeconds + std::sqrt(u * kSpread * (kCommonestTapSeconds - kShortestTapSeconds))
                      : kLongestTapSeconds - std::sqrt((1 - u) * kSpread * (kLongestTapSeconds - kCommonestTapSeconds));
}

std::optional<MomentBot::Decision> MomentBot::Decide(const Outlook& outlook) {
    const NewPlayerController& user = *NewPlayerController::Instance;
    if (outlook.touches <= 0) return std::nullopt;
    // Once he has decided a kick, he plans as one whose ball has gone.
    if (!outlook.hasBall) return Support(outlook);
    if (user.IsAimingPenalty()) return ShootAtCorner(outlook);
    return user.CanKick(/*isPass=*/false) ? Attack(outlook) : Support(outlook);
}

Vec2 MomentBot::Aim(Vec2 direction) {
    if (!_skill.human || !_chances) return direction;
    return Rotate(direction, std::normal_distribution<float>(0, kHumanAimErrorDegrees)(*_chances));
}

MomentBot::Decision MomentBot::Attack(const Outlook& outlook) {
    const Vec2 own = outlook.position;
    const Vec2 ball = outlook.ball;
    const Vec2 defender = Nearest(Role::Opponent, own);
    const bool pressed = Distance(defender, own) < kPressureDistance;
    const float distance = Distance(own, kGoal);
    const bool canSeeGoal = Clearance(ball, PickCorner(ball)) > kLaneWidth;
    // Dribbling the advanced way he kicks only a ball in front of him, and one that lies on his far side from where he
    // would shoot, he first gets behind.
    const bool loose = DribblingModeToggle::CurrentMode() == DribblingMode::Advanced && !Ball::Instance->GetCarrier();
    if (distance < kTapInDistance || (canSeeGoal && distance < (pressed ? kLongShotDistance : kShootingDistance))) {
        const Decision shot = ShootAtCorner(outlook);
        if (loose && Dot(*shot.stick, ball - own) <= 0) return {Normalized(ball - *shot.stick * kBehindTheBall - own)};
        return shot;
    }

    const Vec2 teammate = Nearest(Role::Teammate, own);
    const bool teammateIsFree = Distance(Nearest(Role::Opponent, teammate), teammate) > kPressureDistance;
    const bool teammateIsWellPlaced =
        Distance(teammate, kGoal) < kLayOffDistance && Distance(teammate, own) < kLongestPass;
    const bool wantsToPass =
        Distance(teammate, kGoal) < distance && (teammateIsWellPlaced || (pressed && teammateIsFree));
    if (wantsToPass && Clearance(ball, teammate) > kLaneWidth &&
        NewPlayerController::Instance->CanKick(/*isPass=*/true)) {
        // A person turns to the one he passes to, and not quite exactly.
        if (_skill.human) return {Aim(Normalized(teammate - own)), "pass", /*turnFirst=*/true, teammate};
        return {std::nullopt, "pass", false, teammate};
    }

    // Towards the goal, bending round a defender who is in the way, but not over the touchline.
    const Vec2 forward = Normalized(kGoal - own);
    const float side = std::abs(own.x) > kWingX ? Sign(own.x) : -Sign(Cross(forward, defender - own));
    const float danger =
        Dot(forward, defender - own) > 0 ? 1 - Clamp01(Distance(defender, own) / kAvoidanceDistance) : 0;
    const Vec2 run = Normalized(forward + kSwerve * danger * Rotate(forward, 90 * side));
    // Dribbling the advanced way he runs through the ball, and never away from a ball that lies loose in front of him.
    if (loose && Dot(run, ball - own) < 0) return {Normalized(ball - own)};
    return {run};
}

MomentBot::Decision MomentBot::Support(const Outlook& outlook) {
    if (!outlook.teammateHasBall) return {Normalized(outlook.ball - outlook.position)};

    const bool shout = Distance(outlook.ball, kGoal) < kShoutDistance;
    return {ClampLength(kPenaltySpot - outlook.position, 1), shout ? "shoot" : nullptr};
}

MomentBot::Decision MomentBot::ShootAtCorner(const Outlook& outlook) {
    const Vec2 ball = outlook.ball;
    const Vec2 corner = PickCorner(ball);
    // A shot goes to a far point measured from the goal, so he faces a little wide of where it should go.
    const Vec2 direction = Aim(Normalized(corner - ball));
    return {Normalized(direction * (kFar + Distance(ball, kGoal)) + ball - kGoal), "shoot", /*turnFirst=*/true, corner};
}

}  // namespace pitchmoor
