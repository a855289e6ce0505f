/*
 * Moves reputation and fan approval by match ratings, and keeps both within their limits.
 */
#include "career/standing.h"

#include "engine/math/scalar.h"

namespace pitchmoor {
namespace {

constexpr float kReputationGainRating = 6.75f;
constexpr float kReputationLossRating = 6.05f;

// A rating of 7.4 gives 2, and 5.5 gives -2.
int FanReactionTo(float rating) {
    if (rating >= 8) return 4;
    if (rating >= 7) return 2;
    if (rating >= 6) return 0;
    return rating >= 5 ? -2 : -4;
}

}  // namespace

void Standing::ChangeReputation(int change) {
    // Saturates before clamping, so a huge change cannot overflow; 19 plus 5 ends at 20.
    _reputation = Clamp(SaturatingAdd(_reputation, change), 0, kMaxReputation);
}

void Standing::UpdateReputationFromMatchRating(float rating) {
    // Ratings between the two thresholds, such as 6.5, change nothing.
    ChangeReputation(rating >= kReputationGainRating ? 1 : rating <= kReputationLossRating ? -1 : 0);
}

void Standing::ChangeFanApproval(int change) {
    _fanApproval = Clamp(SaturatingAdd(_fanApproval, change), 0, kMaxFanApproval);
}

void Standing::UpdateFanApprovalFromMatchRating(float rating) {
    ChangeFanApproval(FanReactionTo(rating));
}

}  // namespace pitchmoor
