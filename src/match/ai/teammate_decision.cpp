/*
 * Turns positions on the pitch into the scores by which a team-mate judges lanes, space and
 * progress. The functions read a context and change nothing, so they can be called in any order.
 * Lane and space scores rest on the shortest distance from an opponent to a segment: a lane uses
 * it directly, open space averages it over eight lanes, and HasOpenLane() compares it with a
 * threshold. The goal lies towards higher y, which is how the deepest defender is found.
 */
#include "match/ai/teammate_decision.h"

#include <algorithm>

#include <fmt/format.h>

namespace pitchmoor {

std::string FormatDecision(const TeammateActionDecision& decision) {
    // Indexed by the enum's value, so the names must stay in the order of TeammateActionType.
    constexpr const char* kTypeNames[] = {"None", "Dribble", "Pass", "Shoot"};
    // The lowest float is the weight of a decision that was never given one. A rejected decision
    // that has a weight still prints it, as in "0.200 [None]".
    if (decision.Weight <= std::numeric_limits<float>::lowest()) return "not evaluated";
    return fmt::format("{:.3f} [{}]", decision.Weight, kTypeNames[static_cast<int>(decision.Type)]);
}

namespace TeammateDecisionUtility {

namespace {

// The starting value of the search for a minimum, larger than any real distance, and so also the
// result without opponents.
constexpr float kNoOpponent = std::numeric_limits<float>::max();
// One over the square root of two. It gives the diagonals length 1, so that a scan reaches equally
// far in all eight directions.
constexpr float kDiagonal = 0.70710678f;
constexpr Vec2 kScanDirections[] = {{0, 1},
                                    {0, -1},
                                    {-1, 0},
                                    {1, 0},
                                    {kDiagonal, kDiagonal},
                                    {-kDiagonal, kDiagonal},
                                    {kDiagonal, -kDiagonal},
                                    {-kDiagonal, -kDiagonal}};

// In avoidance distances: from how far an opponent no longer matters to a lane, and to a point.
constexpr float kClearLaneReach = 1.8f;
constexpr float kClearPointReach = 2.25f;

// Progress towards the goal, in world units, that scores 0; kBestProgress scores 1. Standing still
// gives 1.5 / 5.5, about 0.27, so a small step back is marked down but not ruled out.
constexpr float kWorstProgress = -1.5f;
constexpr float kBestProgress = 4;
// How far inside the margin a point must lie to score 1.
constexpr float kSafeEdgeDistance = 1.5f;
constexpr float kSmallestMargin = 0.1f;
// With a lane radius of 0.85 and an avoidance distance of 1.35, a lane counts as open when no
// opponent is within about 1.29 of it.
constexpr float kOpenLaneScore = 0.28f;

}  // namespace

float GetLaneClearanceScore(const TeammateDecisionContext& context, Vec2 from, Vec2 to, float laneRadius) {
    if (context.Opponents.empty()) return 1;
    // The lower limit keeps the range from being empty when the lane radius is large. With a
    // radius of 0.85 and an avoidance distance of 1.35 the range is 0.85 to 2.43, so an opponent
    // 1.64 from the lane gives 0.5.
    const float clear = std::fmax(kClearLaneReach * context.OpponentAvoidanceDistance, laneRadius + 0.01f);
    return InverseLerp(laneRadius, clear, GetMinimumOpponentDistanceToSegment(context, from, to));
}

float GetGoalLaneScore(const TeammateDecisionContext& context) {
    return GetLaneClearanceScore(context, context.SelfPosition, context.GoalPosition, context.GoalLaneRadius);
}

// An opponent close to the point lowers all eight lanes, as they all start there, while one
// further off lowers only those near him. One blocked lane and seven clear ones give 0.875.
float GetOpenSpaceScore(const TeammateDecisionContext& context, Vec2 point, float scanDistance) {
    float sum = 0;
    for (const Vec2 direction : kScanDirections)
        sum += GetLaneClearanceScore(context, point, point + direction * scanDistance, context.LaneRadius);
    return sum / std::size(kScanDirections);
}

float GetOpponentDistanceScore(const TeammateDecisionContext& context, Vec2 point) {
    if (context.Opponents.empty()) return 1;
    return Clamp01(GetClosestOpponentDistance(context, point) /
                   std::fmax(kClearPointReach * context.OpponentAvoidanceDistance, 0.01f));
}

// Moving from 10 to 8 units away from the goal is a progress of 2 and scores 3.5 / 5.5, about
// 0.64.
float GetGoalProgressScore(const TeammateDecisionContext& context, Vec2 from, Vec2 to) {
    return InverseLerp(kWorstProgress, kBestProgress,
                       Distance(from, context.GoalPosition) - Distance(to, context.GoalPosition));
}

float GetBoundsSafetyScore(const TeammateDecisionContext& context, Vec2 point) {
    const float margin = context.BoundsMargin;
    // The nearest edge alone decides, and the distance is negative outside the view. With a margin
    // of 0.45 the score is 0 up to 0.45 from the edge and 1 from 1.95.
    const float edge = std::min({point.x - context.LeftBound, point.y - context.BottomBound,
                                 context.RightBound - point.x, context.TopBound - point.y});
    return InverseLerp(margin, margin + kSafeEdgeDistance, edge);
}

Vec2 GetReceiverVelocity(const TeammateDecisionContext& context, const Node& receiver) {
    if (&receiver == context.Player) return context.PlayerVelocity;
    const auto estimate = context.ReceiverVelocities.find(&receiver);
    return estimate == context.ReceiverVelocities.end() ? Vec2(0) : estimate->second;
}

Vec2 ClampToWorld(const Rect& bounds, float margin, Vec2 target) {
    const Vec2 min = bounds.Min() + std::fmax(margin, kSmallestMargin);
    const Vec2 max = bounds.Max() - std::fmax(margin, kSmallestMargin);
    return {Clamp(target.x, min.x, max.x), Clamp(target.y, min.y, max.y)};
}

Vec2 ClampToWorld(const TeammateDecisionContext& context, Vec2 target) {
    const float margin = std::fmax(context.BoundsMargin, kSmallestMargin);
    return {Clamp(target.x, context.LeftBound + margin, context.RightBound - margin),
            Clamp(target.y, context.BottomBound + margin, context.TopBound - margin)};
}

float DistancePointToSegment(Vec2 point, Vec2 segmentStart, Vec2 segmentEnd) {
    const Vec2 segment = segmentEnd - segmentStart;
    // A segment shorter than 0.01 is taken as a point, which avoids dividing by zero and lets
    // GetClosestOpponentDistance() pass the same point twice.
    if (SquaredLength(segment) <= 1e-4f) return Distance(point, segmentStart);
    // The quotient is the fraction of the way along the segment. For the point (1, 1) and a
    // segment from (0, 0) to (0, 4) it is 4 / 16 = 0.25, so the nearest spot is (0, 1) and the
    // distance 1.
    return Distance(point, Lerp(segmentStart, segmentEnd, Dot(point - segmentStart, segment) / SquaredLength(segment)));
}

bool HasOpenLane(const TeammateDecisionContext& context, Vec2 from, Vec2 to, float laneRadius) {
    return GetLaneClearanceScore(context, from, to, laneRadius) > kOpenLaneScore;
}

// True when there are no opponents. Otherwise he must be past the defender by more than the
// margin; level with it is not enough.
bool IsBeyondLastDefender(const TeammateDecisionContext& context, Vec2 position, float margin) {
    const auto defender = GetDeepestDefender(context);
    return !defender || position.y > defender->y + margin;
}

std::optional<Vec2> FindClosestOpponent(const TeammateDecisionContext& context, Vec2 point) {
    // std::ranges::min must not be given an empty range. Of equally near opponents it picks the
    // first.
    if (context.Opponents.empty()) return {};
    return std::ranges::min(context.Opponents, {}, [point](Vec2 opponent) { return Distance(opponent, point); });
}

std::optional<Vec2> GetDeepestDefender(const TeammateDecisionContext& context) {
    if (context.Opponents.empty()) return {};
    return std::ranges::max(context.Opponents, {}, [](Vec2 opponent) { return opponent.y; });
}

float GetClosestOpponentDistance(const TeammateDecisionContext& context, Vec2 point) {
    return GetMinimumOpponentDistanceToSegment(context, point, point);
}

float GetMinimumOpponentDistanceToSegment(const TeammateDecisionContext& context, Vec2 from, Vec2 to) {
    float distance = kNoOpponent;
    for (const Vec2 opponent : context.Opponents)
        distance = std::fmin(distance, DistancePointToSegment(opponent, from, to));
    return distance;
}

}  // namespace TeammateDecisionUtility
}  // namespace pitchmoor
