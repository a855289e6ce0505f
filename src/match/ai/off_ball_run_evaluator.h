#pragma once

#include "match/ai/teammate_decision.h"

namespace pitchmoor {

enum class OffBallRunType { Support, ComeShort, StayWide, RunInBehind };

struct OffBallRunDecision {
    OffBallRunType Type = OffBallRunType::Support;
    Vec2 Target{0, 0};
    float Weight = 0;
};

/// Where a team-mate without the ball should run to help the one who has it.
namespace OffBallRunEvaluator {

OffBallRunDecision Evaluate(const TeammateDecisionContext& context, SupportPreference supportPreference, Vec2 carrier);

}  // namespace OffBallRunEvaluator
}  // namespace pitchmoor
