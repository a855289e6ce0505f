#pragma once

#include <vector>

#include "career/ranking_player.h"

namespace pitchmoor {

class Player;
struct AwardSettings;

// Nobody counts who scores the goals of the computer's clubs, so each club's are shared out when an award is decided.
// Nothing here draws a random number: the same world gives the same figures.

/// The world's footballers club by club, and the user with his real figures unless he plays below the top tier.
AwardList GatherAwardCandidates(const AwardSettings& settings);
/// Leaves out those without a known club.
AwardList BuildDistributedSeasonStats(const std::vector<Player*>& players, const AwardSettings& settings);

/// Shares a whole number by weight. What nobody can take without passing `maxShare` of the total is dropped.
std::vector<int> DistributeTotal(const std::vector<float>& weights, int total, float exponent, float maxShare);

/// A value between the two that depends on the seed alone.
float GetDeterministicVariance(int seed, float min, float max);

}  // namespace pitchmoor
