/*
 * Weighs several runs for a team-mate without the ball and returns the heaviest with its target.
 * Evaluate sets up a frame at the carrier that looks toward the goal, and the run functions place
 * a point, clamp it to the world and then weigh it, so that the weight belongs to a reachable
 * spot. A preference for width skips the comparison, and one for avoiding opponents can still move
 * the chosen target at the end. No state is kept here between calls.
 */
#include "match/ai/off_ball_run_evaluator.h"

namespace pitchmoor::OffBallRunEvaluator {

using namespace TeammateDecisionUtility;

namespace {

constexpr float kTouchlineMargin = 0.45f;
constexpr float kWideForwardDistance = 2.2f;
constexpr float kComeShortDistance = 2.4f;
constexpr float kComeShortLateralDistance = 2;
constexpr float kRunInBehindDistance = 5.8f;
constexpr float kRunInBehindLateralDistance = 1.1f;
constexpr float kRunInBehindDefenderMargin = 1.6f;
constexpr float kSupportDistance = 2.3f;
constexpr float kSupportLateralDistance = 2.1f;
/// A pass to a runner needs less room than one to feet.
constexpr float kRunnerLaneShare = 0.85f;

/// The play, seen from the ball's carrier.
struct Attack {
    // Held by reference, so an Attack must not outlive the context it was built from.
    const TeammateDecisionContext& context;
    Vec2 carrier;
    Vec2 forward;

    // The left is the forward direction turned by a quarter: facing (0, 1) from (0, 0), 2 ahead
    // and 1 left is (-1, 2). A negative value goes to the right.
    Vec2 At(float ahead, float left) const { return carrier + forward * ahead + Vec2(-forward.y, forward.x) * left; }
    float LaneTo(Vec2 target, float radiusShare) const {
        return GetLaneClearanceScore(context, carrier, target, radiusShare * context.PassLaneRadius);
    }
};

Vec2 PushAwayFromOpponents(const TeammateDecisionContext& context, Vec2 target, float strength) {
    const auto opponent = FindClosestOpponent(context, target);
    if (!opponent) return target;
    // The push is what is missing to 1.75 times the avoidance distance, times the strength. With
    // an avoidance distance of 1 and an opponent 1.25 away, 0.5 is missing, and a strength of 1.45
    // moves the target by 0.725. Beyond that range the target stays put.
    const float push = 1.75f * context.OpponentAvoidanceDistance - Distance(target, *opponent);
    return target + DirectionOr(target - *opponent, {1, 0}) * (std::fmax(push, 0.0f) * strength);
}

OffBallRunDecision GetComeShortDecision(const Attack& attack, float side) {
    const TeammateDecisionContext& context = attack.context;
    const Vec2 target = ClampToWorld(context, attack.At(-kComeShortDistance, side * kComeShortLateralDistance));
    // A carrier under pressure adds 0.45 at once, more than the factor on open space or on the
    // lane, so coming short gains most when he needs help.
    const bool carrierIsCrowded = GetOpenSpaceScore(context, attack.carrier, 1.8f) < 0.42f;
    return {OffBallRunType::ComeShort, target,
            0.15f + 0.36f * GetOpenSpaceScore(context, target, 2.4f) + 0.34f * attack.LaneTo(target, kRunnerLaneShare) +
                (carrierIsCrowded ? 0.45f : 0)};
}

OffBallRunDecision GetRunInBehindDecision(const Attack& attack, float side) {
    const TeammateDecisionContext& context = attack.context;
    Vec2 target = attack.At(kRunInBehindDistance, side * kRunInBehindLateralDistance);
    // Raises the target to 1.6 past the deepest defender but never pulls it back: with the point
    // at y 5.8, a defender at 5 moves it to 6.6 and one at 3 changes nothing. The clamp has to
    // follow, as the raised point may lie outside the world.
    if (const auto defender = GetDeepestDefender(context))
        target.y = std::fmax(target.y, defender->y + kRunInBehindDefenderMargin);
    target = ClampToWorld(context, target);
    return {OffBallRunType::RunInBehind, target,
            0.25f + 0.28f * GetOpenSpaceScore(context, target, 2.5f) + 0.22f * attack.LaneTo(target, kRunnerLaneShare) +
                0.5f * GetGoalProgressScore(context, attack.carrier, target)};
}

/// +1 for the carrier's left when there is strictly more room there, else -1.
float GetBestSide(const Attack& attack, float ahead, float aside) {
    const auto room = [&context = attack.context](Vec2 point) {
        return GetOpenSpaceScore(context, point, 2.4f) + GetOpponentDistanceScore(context, point);
    };
    return room(attack.At(ahead, aside)) > room(attack.At(ahead, -aside)) ? 1 : -1;
}

OffBallRunDecision GetSupportDecision(const Attack& attack) {
    const TeammateDecisionContext& context = attack.context;
    // The side is settled by room before the weighing, so unlike the other runs this one is
    // weighed once and not for both sides.
    const float side = GetBestSide(attack, kSupportDistance, kSupportLateralDistance);
    const Vec2 target = ClampToWorld(context, attack.At(kSupportDistance, side * kSupportLateralDistance));
    return {OffBallRunType::Support, target,
            0.3f + 0.35f * GetOpenSpaceScore(context, target, 2.2f) + 0.3f * attack.LaneTo(target, 1)};
}

OffBallRunDecision GetWideDecision(const Attack& attack, float side, bool avoidOpponents, float preferenceBonus) {
    const TeammateDecisionContext& context = attack.context;
    // The advance shrinks as the attack turns sideways: 2.2 when it points straight up the pitch,
    // about 1.56 at 45 degrees.
    Vec2 target{side < 0 ? context.LeftBound + kTouchlineMargin : context.RightBound - kTouchlineMargin,
                attack.carrier.y + attack.forward.y * kWideForwardDistance};
    // Only y is taken from the push, which keeps him on his line beside the touchline.
    if (avoidOpponents) target.y = PushAwayFromOpponents(context, target, 1.8f).y;
    target = ClampToWorld(context, target);

    // Full width is reached at 45 percent of the pitch: with bounds at -4 and 4 that is 3.6, so a
    // target 1.8 from the carrier scores 0.5. The floor of 0.01 keeps the division sound when the
    // bounds coincide.
    const float width = Clamp01(std::abs(target.x - attack.carrier.x) /
                                std::fmax(0.45f * std::abs(context.RightBound - context.LeftBound), 0.01f));
    return {OffBallRunType::StayWide, target,
            preferenceBonus + 0.45f * width + 0.25f * GetOpenSpaceScore(context, target, 3) +
                0.15f * attack.LaneTo(target, 1) + 0.15f * GetOpponentDistanceScore(context, target)};
}

/// Side -1 wins a tie.
template <class Run, class... Options>
OffBallRunDecision OnBestSide(Run run, const Attack& attack, Options... options) {
    // Side -1 does not mean the same for all runs: it is the carrier's right for those placed with
    // At, but the left bound for the wide run.
    OffBallRunDecision best = run(attack, -1, options...);
    Consider(best, run(attack, 1, options...));
    return best;
}

OffBallRunDecision GetBestComeShortDecision(const Attack& attack) {
    return OnBestSide(GetComeShortDecision, attack);
}

OffBallRunDecision GetBestRunInBehindDecision(const Attack& attack) {
    return OnBestSide(GetRunInBehindDecision, attack);
}

OffBallRunDecision GetBestWideDecision(const Attack& attack, bool avoidOpponents, float preferenceBonus) {
    return OnBestSide(GetWideDecision, attack, avoidOpponents, preferenceBonus);
}

}  // namespace

OffBallRunDecision Evaluate(const TeammateDecisionContext& context, SupportPreference supportPreference, Vec2 carrier) {
    const Attack attack{context, carrier, DirectionOr(context.GoalPosition - carrier, {0, 1})};
    const bool avoidOpponents = AvoidsOpponents(supportPreference);
    // Both sides get the same bonus, so it raises the returned weight without changing which side
    // wins.
    if (PrefersWidth(supportPreference)) return GetBestWideDecision(attack, avoidOpponents, avoidOpponents ? 2.35f : 2);

    OffBallRunDecision best = GetBestComeShortDecision(attack);
    Consider(best, GetBestRunInBehindDecision(attack));
    Consider(best, GetSupportDecision(attack));
    Consider(best, GetBestWideDecision(attack, avoidOpponents, 0.35f));
    // The push comes after the choice, so the weight is still that of the unpushed target. It can
    // lead out of the world, hence the second clamp.
    if (avoidOpponents) best.Target = ClampToWorld(context, PushAwayFromOpponents(context, best.Target, 1.45f));
    return best;
}

}  // namespace pitchmoor::OffBallRunEvaluator
