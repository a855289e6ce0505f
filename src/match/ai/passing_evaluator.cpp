/*
 * Finds the best pass from the context's own position. A receiver gets a target ahead of his run,
 * is dropped if the distance or the lane rules the pass out, and is otherwise weighed by lane,
 * space, opponents, progress, a through ball and distance. A candidate below the threshold keeps
 * its weight but has the type None, so the type says whether to pass. A forced pass back looks at
 * the context's Player alone.
 */
#include "match/ai/passing_evaluator.h"

#include "engine/core/node.h"

namespace pitchmoor::PassingEvaluator {

using namespace TeammateDecisionUtility;

namespace {

constexpr float kShortestPass = 0.8f;
constexpr float kLongestPass = 16;
constexpr float kRunningSpeed = 0.5f;
constexpr float kLongestLead = 1.8f;
constexpr float kPassBackLaneShare = 0.7f;
constexpr float kBlockedLaneScore = 0.18f;
constexpr float kQualifyingWeight = 0.42f;

Vec2 GetPassTarget(const TeammateDecisionContext& context, const Node& receiver) {
    const Vec2 position = receiver.GetPosition();
    const Vec2 velocity = GetReceiverVelocity(context, receiver);
    // The lead grows from 0.08 seconds close by to 0.42 from 12 units on. At 6 units it is 0.25,
    // so a receiver running at 4 is led by 1 unit.
    const float leadTime = 0.08f + 0.34f * Clamp01(Distance(context.SelfPosition, position) / 12);
    const Vec2 lead = Length(velocity) > kRunningSpeed ? velocity * leadTime : Vec2(0);
    return ClampToWorld(context, position + ClampLength(lead, kLongestLead));
}

float GetThroughBallScore(const TeammateDecisionContext& context, const Node& receiver, Vec2 passTarget) {
    const Vec2 velocity = GetReceiverVelocity(context, receiver);
    if (Length(velocity) < kRunningSpeed) return 0;
    const Vec2 toGoal = Normalized(context.GoalPosition - receiver.GetPosition());
    // Running sideways or away from the goal counts as zero and does not lower the score.
    const float run = Clamp01(Dot(toGoal, Normalized(velocity)));
    const float space = GetOpenSpaceScore(context, passTarget + 1.6f * toGoal, 2.2f);
    const float lane = GetLaneClearanceScore(context, context.SelfPosition, passTarget, 0.8f * context.PassLaneRadius);
    return 0.45f * run + 0.35f * space + 0.2f * lane;
}

float GetPassDistanceScore(float distance) {
    constexpr float kCramped = 1.5f;
    constexpr float kComfortable = 8;
    // A cramped pass gets a flat 0.35. Past the comfortable length the score falls toward zero at
    // the longest pass, so 12 units give 0.5.
    return distance <= kCramped ? 0.35f : 1 - InverseLerp(kComfortable, kLongestPass, distance);
}

TeammateActionDecision EvaluateReceiver(const TeammateDecisionContext& context, const Node* receiver, bool passBack) {
    if (!receiver || receiver == context.TemporarilyExcludedReceiver) return TeammateActionDecision::None();
    const Vec2 from = context.SelfPosition;
    const Vec2 to = GetPassTarget(context, *receiver);
    const float distance = Distance(from, to);
    const float laneRadius = context.PassLaneRadius * (passBack ? kPassBackLaneShare : 1);
    const float lane = GetLaneClearanceScore(context, from, to, laneRadius);
    if (distance < kShortestPass || distance > kLongestPass || lane < kBlockedLaneScore)
        return TeammateActionDecision::None();

    const float space = GetOpenSpaceScore(context, to, 2.5f);
    const float through = passBack ? 0 : GetThroughBallScore(context, *receiver, to);
    // The factors add up to 1. A pass back has no through score, and so lacks that tenth before
    // its own bonus of 0.08.
    float weight = 0.31f * lane + 0.24f * space + 0.2f * GetOpponentDistanceScore(context, to) +
                   0.1f * GetGoalProgressScore(context, from, to) + 0.1f * through +
                   0.05f * GetPassDistanceScore(distance);
    if (passBack) weight += 0.08f;
    if (receiver == context.Player && through > 0.55f) weight += 0.1f;
    if (space < 0.25f) weight -= 0.3f;
    // Comes last, so it scales the bonuses and the penalty too. With a poor lane the sum must
    // reach about 0.77 to qualify: 0.7 drops to 0.385 and fails.
    if (lane < 0.35f) weight *= 0.55f;
    return {.Type = weight >= kQualifyingWeight ? TeammateActionType::Pass : TeammateActionType::None,
            .Weight = weight,
            .Target = to,
            .Receiver = receiver,
            .Reason = passBack ? "Recycle possession under pressure" : "Pass to an open receiver"};
}

}  // namespace

TeammateActionDecision EvaluateBestPass(const TeammateDecisionContext& context, bool forcePassBack) {
    // A missing or excluded Player gives None here, which the team-mates can still replace unless
    // the pass back is forced.
    TeammateActionDecision best = EvaluateReceiver(context, context.Player, forcePassBack);
    if (forcePassBack) return best;
    for (const Node* teammate : context.Teammates)
        Consider(best, EvaluateReceiver(context, teammate, /*passBack=*/false));
    return best;
}

TeammateActionDecision EvaluatePassBack(const TeammateDecisionContext& context) {
    return EvaluateBestPass(context, /*forcePassBack=*/true);
}

}  // namespace pitchmoor::PassingEvaluator
