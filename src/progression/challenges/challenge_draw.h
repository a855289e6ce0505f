#pragma once

#include <vector>

#include "career/live_challenge.h"

namespace pitchmoor {

/// Four challenges of rising size and one for the season. Reseeds the global generator.
std::vector<LiveChallenge> GenerateChallengesWithSeed(int seed, int overallRating, int weeklySalary);
/// Makes each money challenge a whole number of weeks of this salary, and enough of them for its reward.
void NormalizeSalaryChallenges(std::vector<LiveChallenge>& challenges, int weeklySalary);

}  // namespace pitchmoor
