/*
 * Aims and strikes the ball for this team-mate, and judges who can take a pass. Shots and passes
 * alike end in Kick, which gives up control before sending the ball off. The meeting point from
 * GetPassTargetForReceiver serves the test for openness, the ranking of team-mates and the pass to
 * a receiver, so the lane that was judged is the lane that is used.
 */
#include "engine/core/random.h"
#include "match/ai/legacy/legacy_teammate_behaviour.h"
#include "match/pitch/ball.h"
#include "match/pitch/ingame_settings.h"
#include "match/pitch/kicking.h"
#include "match/pitch/new_player_controller.h"

namespace pitchmoor {

using namespace Pitch;

namespace {

constexpr float kShotScatter = 0.45f;
constexpr float kShotPowerFactor = 1.15f;

// A kick is hit harder the further it has to go.
constexpr Vec2 kShotPowerRange{0.25f, 2.3f};
constexpr Vec2 kPassPowerRange{0.1f, 0.6f};
constexpr float kFullPassDistance = 10;

constexpr float kShortestPass = 0.75f;
constexpr float kStandingSpeed = 0.05f;

}  // namespace

// Draws a new point at every call, so a caller must shoot at the same point whose lane it tested.
// With a keeper he takes the post further from him, give or take the scatter; without one,
// anywhere between the two aims.
Vec2 LegacyTeammateBehaviour::GetGoalShotTarget() const {
    const float y = kGoal.y + 1;
    if (!_goalkeeper) return {Random::Range(kLeftPostAim.x, kRightPostAim.x), y};
    const Vec2 keeper = _goalkeeper->GetPosition();
    const Vec2 post = Distance(keeper, kRightPostAim) > Distance(keeper, kLeftPostAim) ? kRightPostAim : kLeftPostAim;
    return {Random::Range(post.x - kShotScatter, post.x + kShotScatter), y};
}

void LegacyTeammateBehaviour::ShootAtGoal(Vec2 target) {
    NewPlayerController::ClearShotRequest();
    Ball::Instance->SetLastTouched(&GetNode());
    Kick(target, Lerp(kShotPowerRange.x, kShotPowerRange.y, GetShotRange(Position())) *
                     IngameSettings::Instance->GetShotPower(_ingameStats.ShotPower) * kShotPowerFactor);
}

// The request is used up even if PassToReceiver then finds that he has no ball.
void LegacyTeammateBehaviour::PassToUserPlayer() {
    NewPlayerController::ClearPassRequest();
    PassToReceiver(User());
}

void LegacyTeammateBehaviour::PassToTeammate(const Node* teammate) {
    if (!teammate) return DribbleTowardsGoal();
    PassToReceiver(*teammate);
}

void LegacyTeammateBehaviour::PassToReceiver(const Node& receiver) {
    if (!_hasBall) return;
    Ball::Instance->SetLastTouched(&GetNode());
    // The multiplier is applied here and not in GetPassSpeed, so neither PassToPosition nor the
    // travel time estimated for the lead includes it.
    Kick(GetPassTargetForReceiver(receiver), GetPassSpeed(receiver.GetPosition()) * _settings._passSpeedMultiplier);
}

void LegacyTeammateBehaviour::PassToPosition(Vec2 target) {
    if (_hasBall) Kick(target, GetPassSpeed(target));
}

void LegacyTeammateBehaviour::Kick(Vec2 target, float speed) {
    _possessionMode = PossessionMode::Shoot;
    ReleaseBallControl();
    FaceTarget(target);
    Ball::Instance->MoveToTarget(target, speed);
    _lookAtBallBehaviour.SetEnabled(true);
}

float LegacyTeammateBehaviour::GetPassSpeed(Vec2 to) const {
    // Over 5 units the share is 0.1 + 0.5 * 0.5 = 0.35 of his passing power.
    return Lerp(kPassPowerRange.x, kPassPowerRange.y, Distance(Position(), to) / kFullPassDistance) *
           IngameSettings::Instance->GetPassingPower(_ingameStats.PassingPower);
}

Vec2 LegacyTeammateBehaviour::GetPassTargetForReceiver(const Node& receiver) const {
    const PassReceiver seen = Observe(receiver);
    // The floor of 0.01 keeps a speed of zero from dividing.
    const float travelTime = _settings._playerPassReactionTime +
                             Distance(Position(), seen.position) / std::fmax(GetPassSpeed(seen.position), 0.01f);
    Vec2 lead = seen.velocity * std::fmax(_settings._playerPassLeadTime, travelTime);
    // A slow runner still gets the ball ahead of him: at speed 0.3 and 1 second the lead of 0.3
    // becomes 0.6. At speed 2 the lead of 2 is cut to 1.5 below. One who is all but standing gets
    // no such stretch, as his direction means little.
    if (Length(seen.velocity) > kStandingSpeed && Length(lead) < _settings._minimumPlayerPassLeadDistance)
        lead = Normalized(seen.velocity) * _settings._minimumPlayerPassLeadDistance;
    return KeepInsideTouchlines(seen.position + ClampLength(lead, _settings._maxPlayerPassLeadDistance),
                                kTouchlineMargin);
}

bool LegacyTeammateBehaviour::CanPassToReceiver(const Node& receiver, bool requestedPass) const {
    // He takes more of a risk for one who has asked for the ball.
    const float laneRadius = _settings._passLaneBlockRadius * (requestedPass ? 0.7f : 1);
    const float room = _settings._opponentAvoidanceDistance * (requestedPass ? 0.55f : 0.9f);
    const Vec2 target = GetPassTargetForReceiver(receiver);
    return Distance(Position(), target) >= kShortestPass && HasOpenLane(Position(), target, laneRadius) &&
           GetSpaceAt(target) > room;
}

const Node* LegacyTeammateBehaviour::FindBestOpenTeammate() const {
    const Node* best = nullptr;
    float bestScore = std::numeric_limits<float>::lowest();
    for (const Node* teammate : _teammates) {
        const auto* behaviour = teammate->Get<LegacyTeammateBehaviour>();
        if (!behaviour || !IsReceiverOpen(*teammate)) continue;

        const Vec2 target = GetPassTargetForReceiver(*teammate);
        // The receiver's own preference counts here, not the passer's.
        const float width =
            PrefersWidth(behaviour->_settings._supportPreference) ? std::abs(target.x - User().GetPosition().x) : 0;
        // Space of 4 counts as 3, so at 5 from the goal the score is 6 - 5 = 1. Scores can be
        // negative, hence the lowest float as a start.
        const float score = 2 * std::fmin(GetSpaceAt(target), kAmpleSpace) - Distance(target, kGoal) + width;
        if (score <= bestScore) continue;
        best = teammate;
        bestScore = score;
    }
    return best;
}

}  // namespace pitchmoor
