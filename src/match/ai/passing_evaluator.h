#pragma once

#include "match/ai/teammate_decision.h"

/// To whom a team-mate could pass, and how far ahead of him.
namespace pitchmoor::PassingEvaluator {

/// The user wins a tie, and is the only receiver of a pass back.
TeammateActionDecision EvaluateBestPass(const TeammateDecisionContext& context, bool forcePassBack);
TeammateActionDecision EvaluatePassBack(const TeammateDecisionContext& context);

}  // namespace pitchmoor::PassingEvaluator
