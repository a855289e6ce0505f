#pragma once

#include "career/ranking_player.h"

namespace pitchmoor {

struct AwardSettings;

constexpr int kAwardListLength = 10;

constexpr bool UsesVoteRanking(PersonalPrize prize) {
    return prize != PersonalPrize::GoldenBoot;
}

/// With fewer there is no ceremony.
constexpr int GetMinimumRankingCount(PersonalPrize prize) {
    return prize == PersonalPrize::GoldenBall ? 2 : 1;
}

/// The best candidates of the prize's ages, with their goals and assists drawn apart so that the order looks earned.
/// Empty for `None`.
AwardList GetTop10(PersonalPrize prize, AwardList candidates, const AwardSettings& settings);

/// Turns the votes of a `GetTop10` into percentages and settles its order.
AwardList FinalizeRanking(PersonalPrize prize, AwardList top);

}  // namespace pitchmoor
