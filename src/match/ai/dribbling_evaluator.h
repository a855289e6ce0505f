#pragma once

#include "match/ai/teammate_decision.h"

namespace pitchmoor {

/// Where a team-mate could carry the ball. He favours one side for a few decisions, so that he does not dither.
class DribblingEvaluator {
public:
    TeammateActionDecision Evaluate(const TeammateDecisionContext& context);

private:
    void UpdatePreferredSide();

    float _preferredSide = 0;
    int _evaluationsUntilSideChange = 0;
};

}  // namespace pitchmoor
