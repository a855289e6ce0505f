#include "match/ai/dribbling_evaluator.h"

#include "engine/core/random.h"

namespace pitchmoor {

using namespace TeammateDecisionUtility;

namespace {

/// Degrees from the way to the goal.
constexpr float kSampleAngles[] = {-160, -125, -95, -72, -52, -34, -17, 0, 17, 34, 52, 72, 95, 125, 160};
constexpr float kAngleJitter = 6;
constexpr Vec2 kReachRange{0.82f, 1.15f};
constexpr float kWeightNoise = 0.045f;
constexpr float kPreferredSideBonus = 0.055f;
constexpr float kQualifyingWeight = 0.28f;

/// How things are where he stands.
struct Situation {
    Vec2 goalDirection;
    float goalLane;
    float space;
    float pressure;

    float RouteBlocked() const { return 1 - goalLane; }
};

/// One way that he could go, and how things are there.
struct Route {
    Vec2 direction;
    Vec2 target;
    /// The cosine and the sine of its turn from the way to the goal.
    float forward;
    float leftward;
    float lane;
    float space;
    float opponentDistance;
    float safety;

    bool IsBackward() const { return forward < -0.1f; }
    float Lateral() const { return std::abs(leftward); }
};

Route DrawRoute(const TeammateDecisionContext& context, Vec2 goalDirection, float angle) {
    const Vec2 direction = Normalized(Rotate(goalDirection, angle + Random::Range(-kAngleJitter, kAngleJitter)));
    const float reach = context.DribbleTargetDistance * Random::Range(kReachRange.x, kReachRange.y);
    const Vec2 target = ClampToWorld(context, context.SelfPosition + direction * reach);
    return {.direction = direction,
            .target = target,
            .forward = Dot(direction, goalDirection),
            .leftward = Cross(goalDirection, direction),
            .lane = GetLaneClearanceScore(context, context.SelfPosition, target, context.LaneRadius),
            .space = GetOpenSpaceScore(context, target, 2.1f * context.OpponentAvoidanceDistance),
            .opponentDistance = GetOpponentDistanceScore(context, target),
            .safety = GetBoundsSafetyScore(context, target)};
}

/// With the way to the goal open he wants progress, and otherwise room.
float GetBaseWeight(const TeammateDecisionContext& context, const Situation& now, const Route& route) {
    const float progress = GetGoalProgressScore(context, context.SelfPosition, route.target);
    const float ahead = Clamp01((route.forward + 1) / 2);
    const float gain = Clamp01(route.space - now.space + 0.5f);
    const float weight = now.goalLane >= 0.55f
                             ? 0.38f * progress + 0.2f * route.lane + 0.16f * route.space +
                                   0.1f * route.opponentDistance + 0.09f * ahead + 0.03f * gain
                             : 0.25f * route.lane + 0.2f * route.space + 0.16f * route.opponentDistance +
                                   0.13f * route.Lateral() + 0.18f * progress + 0.04f * ahead;
    return weight + 0.04f * route.safety;
}

/// Turning back pays only when he is in trouble, and running straight into a blocked route never does.
float GetDirectionBonus(const Situation& now, const Route& route) {
    float bonus = now.RouteBlocked() > 0.35f ? -(1 - route.Lateral()) * now.RouteBlocked() * 0.38f : 0;
    if (!route.IsBackward()) return route.lane > 0.45f && route.forward > 0.35f ? bonus + 0.1f : bonus;

    if (now.RouteBlocked() > 0.5f || now.pressure > 0.55f || now.space < 0.4f) {
        bonus += 0.17f * (0.4f * route.lane + 0.35f * route.space + 0.25f * route.opponentDistance) +
                 0.08f * std::fmin(-route.forward, 1.0f);
    } else {
        bonus -= 0.32f;
    }
    return now.pressure < 0.65f && now.goalLane > 0.45f ? bonus - 0.35f : bonus;
}

float GetRepetitionPenalty(const TeammateDecisionContext& context, const Situation& now, const Route& route) {
    constexpr float kPenalty = 0.08f;
    const float likeness = Dot(route.direction, DirectionOr(context.PreviousDribbleDirection, {0, 0}));
    float penalty = kPenalty * InverseLerp(0.92f, 1, likeness);
    if (likeness < -0.75f && now.pressure < 0.5f) penalty += kPenalty;
    if (context.ConsecutiveDribbles >= 2) penalty += static_cast<float>(context.ConsecutiveDribbles - 1) * kPenalty;
    return penalty;
}

float GetCrowdingPenalty(const TeammateDecisionContext& context, const Route& route) {
    const float room = GetClosestOpponentDistance(context, route.target);
    float penalty = room < context.MinimumSpaceFromOpponent    ? 0.5f
                    : room < context.OpponentAvoidanceDistance ? 0.2f
                                                               : 0;
    penalty += route.lane < 0.2f ? 0.45f : route.lane < 0.35f ? 0.18f : 0;
    return route.space < 0.25f ? penalty + 0.32f : penalty;
}

float GetEdgePenalty(const TeammateDecisionContext& context, const Route& route) {
    const float margin = context.BoundsMargin + 0.05f;
    const Vec2 target = route.target;
    const bool nearEdge = target.x <= context.LeftBound + margin || target.x >= context.RightBound - margin ||
                          target.y <= context.BottomBound + margin || target.y >= context.TopBound - margin;
    return (nearEdge ? 0.28f : 0) + (route.safety < 0.2f ? 0.3f : 0);
}

float ScoreTarget(const TeammateDecisionContext& context, const Situation& now, const Route& route,
                  float preferredSide) {
    return GetBaseWeight(context, now, route) + GetDirectionBonus(now, route) +
           (Sign(route.leftward) == preferredSide ? kPreferredSideBonus : 0) -
           GetRepetitionPenalty(context, now, route) - GetCrowdingPenalty(context, route) -
           GetEdgePenalty(context, route) + Random::Range(-kWeightNoise, kWeightNoise);
}

const char* GetDecisionReason(const Situation& now, const Route& route) {
    if (route.IsBackward()) return now.pressure > 0.55f ? "Retreat from pressure" : "Turn back and find another route";
    if (now.RouteBlocked() > 0.5f && route.Lateral() > 0.55f) return "Go around the blocked route";
    return route.Lateral() > 0.7f ? "Carry the ball across the pitch" : "Advance through available space";
}

}  // namespace

TeammateActionDecision DribblingEvaluator::Evaluate(const TeammateDecisionContext& context) {
    const Vec2 origin = context.SelfPosition;
    if (SquaredLength(context.GoalPosition - origin) <= 1e-4f) return TeammateActionDecision::None();
    UpdatePreferredSide();

    const Situation now{.goalDirection = Normalized(context.GoalPosition - origin),
                        .goalLane = GetGoalLaneScore(context),
                        .space = GetOpenSpaceScore(context, origin, 1.7f * context.OpponentAvoidanceDistance),
                        .pressure = 1 - GetOpponentDistanceScore(context, origin)};
    TeammateActionDecision best;
    for (const float angle : kSampleAngles) {
        const Route route = DrawRoute(context, now.goalDirection, angle);
        Consider(best, {.Type = TeammateActionType::Dribble,
                        .Weight = ScoreTarget(context, now, route, _preferredSide),
                        .Target = route.target,
                        .Reason = GetDecisionReason(now, route)});
    }
    if (best.Weight < kQualifyingWeight) {
        best.Type = TeammateActionType::None;
        best.Reason = "No sufficiently safe dribbling route";
    }
    return best;
}

void DribblingEvaluator::UpdatePreferredSide() {
    if (--_evaluationsUntilSideChange > 0) return;
    _preferredSide = Random::Value() < 0.5f ? -1.0f : 1.0f;
    _evaluationsUntilSideChange = Random::Range(2, 6);
}

}  // namespace pitchmoor
