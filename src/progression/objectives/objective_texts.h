#pragma once

#include <string>

#include "career/live_challenge.h"
#include "career/objective.h"

namespace pitchmoor {

std::string GetObjectiveTitle(ObjectiveType type, int target);
std::string GetChallengeTitle(const LiveChallenge& challenge);
/// Such as "3 / 5", or the same in money.
std::string GetProgressText(int progress, int target, bool isMoney);
bool IsMoney(ObjectiveType type);

}  // namespace pitchmoor
