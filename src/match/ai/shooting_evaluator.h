#pragma once

#include "match/ai/teammate_decision.h"

/// Whether a team-mate has a shot, and at which part of the goal.
namespace pitchmoor::ShootingEvaluator {

struct ShotTarget {
    Vec2 point;
    float score;
};

TeammateActionDecision Evaluate(const TeammateDecisionContext& context);
ShotTarget GetBestShotTarget(const TeammateDecisionContext& context);

}  // namespace pitchmoor::ShootingEvaluator
