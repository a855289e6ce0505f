/*
 * Weighs up a shot so that a caller can compare it with his other choices. Evaluate rules out long
 * distances, takes the best spot from GetBestShotTarget and combines its score with the lane to it
 * and his nearness to the goal. A weight below the threshold still carries its target, but the
 * type None.
 */
#include "match/ai/shooting_evaluator.h"

namespace pitchmoor::ShootingEvaluator {

using namespace TeammateDecisionUtility;

namespace {

constexpr int kGoalSamples = 11;
constexpr float kPostMargin = 0.18f;
constexpr float kNarrowGoalScore = 0.4f;
constexpr float kQualifyingWeight = 0.49f;

// In one-on-one distances: beyond the first he never shoots, and from the second on his nearness counts.
constexpr float kLongestShot = 1.35f;
constexpr float kLongestCloseShot = 1.25f;

// Rises from 0 within 0.25 of the goalkeeper to 1 at 2.4, so a target 1.325 away from him scores
// 0.5.
float GetGoalkeeperGapScore(const TeammateDecisionContext& context, Vec2 target) {
    constexpr float kCovered = 0.25f;
    constexpr float kFading = 2.15f;
    return context.Goalkeeper ? Clamp01((Distance(*context.Goalkeeper, target) - kCovered) / kFading) : 1;
}

float GetShotLaneScore(const TeammateDecisionContext& context, Vec2 target) {
    return GetLaneClearanceScore(context, context.SelfPosition, target, context.GoalLaneRadius);
}

}  // namespace

TeammateActionDecision Evaluate(const TeammateDecisionContext& context) {
    const float distance = Distance(context.SelfPosition, context.GoalPosition);
    if (distance > kLongestShot * context.OneOnOneShotDistance)
        return {.Weight = 0, .Target = context.GoalPosition, .Reason = "Too far from goal"};

    // The gap is the whole score of the spot, in which the lane already has a share, so a blocked
    // lane lowers the weight twice.
    const auto [target, gap] = GetBestShotTarget(context);
    const float lane = GetShotLaneScore(context, target);
    const float closeness =
        InverseLerp(kLongestCloseShot * context.OneOnOneShotDistance, context.ImmediateShotDistance, distance);

    float weight = 0.4f * lane + 0.34f * gap + 0.26f * closeness;
    if (lane >= 0.55f && distance <= context.ImmediateShotDistance) weight += 0.18f;
    // With lane and gap at 1 and closeness at 0 the weight is 0.74; beyond the shooting distance
    // it drops to about 0.46 and no longer qualifies.
    if (distance > context.ShootDistance) weight *= 0.62f;
    if (lane < 0.25f) weight *= 0.3f;
    if (gap < 0.25f) weight *= 0.55f;
    return {.Type = weight >= kQualifyingWeight ? TeammateActionType::Shoot : TeammateActionType::None,
            .Weight = weight,
            .Target = target,
            .Reason = "Shoot through the best available goal opening"};
}

ShotTarget GetBestShotTarget(const TeammateDecisionContext& context) {
    const Vec2 middle = (context.LeftPost + context.RightPost) / 2.0f;
    const float minX = std::fmin(context.LeftPost.x, context.RightPost.x) + kPostMargin;
    const float maxX = std::fmax(context.LeftPost.x, context.RightPost.x) - kPostMargin;
    // Posts no more than 0.36 apart leave no width between the margins to sample.
    if (maxX <= minX) return {middle, kNarrowGoalScore};

    ShotTarget best{middle, std::numeric_limits<float>::lowest()};
    for (int sample = 0; sample < kGoalSamples; ++sample) {
        const float across = static_cast<float>(sample) / (kGoalSamples - 1);
        const Vec2 point{Lerp(minX, maxX, across), middle.y};
        // Runs from 1 in the middle to 0.875 at either end, a difference of 0.01 in the score that
        // only settles near ties.
        const float centrality = 1 - 0.25f * std::abs(across - 0.5f);
        const float score = 0.52f * GetGoalkeeperGapScore(context, point) + 0.4f * GetShotLaneScore(context, point) +
                            0.08f * centrality;
        if (score > best.score) best = {point, score};
    }
    return {best.point, Clamp01(best.score)};
}

}  // namespace pitchmoor::ShootingEvaluator
