#pragma once

#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "match/ai/teammate_settings.h"
#include "match/pitch/pitch_plan.h"

namespace pitchmoor {

class Node;

enum class TeammateActionType { None, Dribble, Pass, Shoot };

/// One thing that a team-mate could do with the ball. Its type is `None` when it is not good enough.
struct TeammateActionDecision {
    TeammateActionType Type = TeammateActionType::None;
    float Weight = std::numeric_limits<float>::lowest();
    Vec2 Target{0, 0};
    const Node* Receiver = nullptr;
    /// For debugging.
    std::string Reason{};

    static TeammateActionDecision None() { return {}; }
};

/// As in "0.512 [Pass]", for debugging.
std::string FormatDecision(const TeammateActionDecision& decision);

/// Keeps the weightier of two decisions, and the earlier of equals.
template <class Decision>
void Consider(Decision& best, const Decision& candidate) {
    if (candidate.Weight > best.Weight) best = candidate;
}

/// The pitch as one team-mate sees it at one instant.
struct TeammateDecisionContext {
    Vec2 SelfPosition{0, 0};
    Vec2 GoalPosition = Pitch::kGoal;
    Vec2 LeftPost = Pitch::kLeftPostAim;
    Vec2 RightPost = Pitch::kRightPostAim;
    std::optional<Vec2> Goalkeeper{};
    /// The user.
    const Node* Player = nullptr;
    /// The other team-mates.
    std::vector<const Node*> Teammates{};
    std::vector<Vec2> Opponents{};
    /// As the deciding team-mate estimates them from their last step; a team-mate missing here stands still.
    std::unordered_map<const Node*, Vec2> ReceiverVelocities{};
    Vec2 PlayerVelocity{0, 0};
    // The edges of the view, in world units.
    float LeftBound = 0;
    float RightBound = 0;

    // The team-mate's own judgement of space.
    float LaneRadius = kDefaultTeammateSettings._laneBlockRadius;
    float PassLaneRadius = kDefaultTeammateSettings._passLaneBlockRadius;
    float GoalLaneRadius = kDefaultTeammateSettings._goalLaneBlockRadius;
    float OpponentAvoidanceDistance = kDefaultTeammateSettings._opponentAvoidanceDistance;
    float MinimumSpaceFromOpponent = kDefaultTeammateSettings._minimumSpaceFromOpponent;
    float DribbleTargetDistance = kDefaultTeammateSettings._dribbleTargetDistance;
    float ImmediateShotDistance = kDefaultTeammateSettings._immediateShotDistance;
    float ShootDistance = kDefaultTeammateSettings._shootDistance;
    float OneOnOneShotDistance = kDefaultTeammateSettings._oneOnOneShotDistance;

    const Node* TemporarilyExcludedReceiver = nullptr;
    Vec2 PreviousDribbleDirection{0, 0};
    int ConsecutiveDribbles = 0;
    float BottomBound = 0;
    float TopBound = 0;
    float BoundsMargin = kDefaultTeammateSettings._boundsMargin;
};

/// The geometry that a team-mate's decisions and runs share. Every score runs from 0, the worst, to 1.
namespace TeammateDecisionUtility {

float GetLaneClearanceScore(const TeammateDecisionContext& context, Vec2 from, Vec2 to, float laneRadius);
/// Of the lane from the team-mate to the middle of the goal.
float GetGoalLaneScore(const TeammateDecisionContext& context);
float GetOpenSpaceScore(const TeammateDecisionContext& context, Vec2 point, float scanDistance);
float GetOpponentDistanceScore(const TeammateDecisionContext& context, Vec2 point);
float GetGoalProgressScore(const TeammateDecisionContext& context, Vec2 from, Vec2 to);
float GetBoundsSafetyScore(const TeammateDecisionContext& context, Vec2 point);
/// The user's or a team-mate's, (0, 0) for anyone else.
Vec2 GetReceiverVelocity(const TeammateDecisionContext& context, const Node& receiver);

Vec2 ClampToWorld(const Rect& bounds, float margin, Vec2 target);
/// Inside the view by the context's margin.
Vec2 ClampToWorld(const TeammateDecisionContext& context, Vec2 target);
float DistancePointToSegment(Vec2 point, Vec2 segmentStart, Vec2 segmentEnd);
bool HasOpenLane(const TeammateDecisionContext& context, Vec2 from, Vec2 to, float laneRadius);
bool IsBeyondLastDefender(const TeammateDecisionContext& context, Vec2 position, float margin);

std::optional<Vec2> FindClosestOpponent(const TeammateDecisionContext& context, Vec2 point);
/// The one nearest to the goal line.
std::optional<Vec2> GetDeepestDefender(const TeammateDecisionContext& context);
// These two give the highest float when there is no opponent.
float GetClosestOpponentDistance(const TeammateDecisionContext& context, Vec2 point);
float GetMinimumOpponentDistanceToSegment(const TeammateDecisionContext& context, Vec2 from, Vec2 to);

}  // namespace TeammateDecisionUtility

/// The unit vector along `v`, or the fallback when `v` is too short to trust.
inline Vec2 DirectionOr(Vec2 v, Vec2 fallback) {
    return SquaredLength(v) > 1e-4f ? Normalized(v) : fallback;
}

}  // namespace pitchmoor
