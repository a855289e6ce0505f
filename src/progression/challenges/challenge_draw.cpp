/*
 * Draws a set of challenges from a seed: one for each tier, no two of the same type, and one for
 * the season. The generator is reseeded before the first draw, so the same seed, rating and salary
 * give the same set. Money goals that already exist can be refitted to another salary afterwards.
 */
#include "progression/challenges/challenge_draw.h"

#include "engine/core/random.h"
#include "world/people/player_stats.h"

namespace pitchmoor {
namespace {

using enum ChallengeType;

/// How many matches a challenge should take, both ends included.
struct Tier {
    int fewestMatches;
    int mostMatches;
    int gems;
};
constexpr Tier kTiers[] = {{1, 4, 10}, {5, 9, 25}, {10, 14, 50}, {10, 20, 75}};
constexpr int kSeasonGems = 150;
constexpr ChallengeType kSeasonPool[] = {Trophies, GoldenBall, SeasonsPlayed};

// Multiplied in 64 bits, since 300000000 a week for 10 weeks is 3000000000, more than an int
// holds.
int Salaries(int weeklySalary, int weeks) {
    return Saturate(std::int64_t{weeklySalary} * weeks);
}

// Seven matches ask for 5.25 goals, rounded up to 6, or 3.5 assists, rounded up to 4; a single
// match still asks for 3 of either.
int GetMatchBasedAmount(ChallengeType type, int matches, int overallRating, int weeklySalary) {
    const auto m = static_cast<float>(matches);
    switch (type) {
        case Goals: return std::max(3, CeilToInt(0.75f * m));
        case Assists: return std::max(3, CeilToInt(0.5f * m));
        case Games: return matches;
        case RatingIncreased: return Clamp(CeilToInt(m / 5), 1, PlayerStats::kMaxValue - overallRating);
        case Training: return std::max(5, CeilToInt(m / 3));
        case MoneyEarned: return Salaries(weeklySalary, std::max(2, matches));
        default: return 1;
    }
}

int GetMinimumSalaryWeeks(int gems) {
    return gems >= 50 ? 10 : gems >= 25 ? 5 : 2;
}

Effect Gems(int amount) {
    return {EffectCategory::Gems, static_cast<float>(amount)};
}

}  // namespace

std::vector<LiveChallenge> GenerateChallengesWithSeed(int seed, int overallRating, int weeklySalary) {
    Random::Seed(seed);
    std::vector pool{Goals, Assists, Games, RatingIncreased, Training, MoneyEarned};
    // At the top rating the upper bound for RatingIncreased would be 0, below its lower bound of
    // 1. Four types then remain for four tiers, and each pick removes one, so a further tier or
    // exclusion would leave a pick with an empty pool.
    if (overallRating >= PlayerStats::kMaxValue)
        std::erase_if(pool, [](ChallengeType type) { return type == RatingIncreased || type == Training; });

    std::vector<LiveChallenge> challenges;
    for (const Tier& tier : kTiers) {
        const ChallengeType type = Random::Pick(pool);
        std::erase(pool, type);
        const int matches = Random::Range(tier.fewestMatches, tier.mostMatches + 1);
        challenges.emplace_back(type, GetMatchBasedAmount(type, matches, overallRating, weeklySalary), Gems(tier.gems));
    }

    const ChallengeType type = Random::Pick(kSeasonPool);
    // Range leaves out its upper end, so this is 1 or 2.
    const int count = Random::Range(1, 3);
    challenges.emplace_back(type, type == GoldenBall ? 1 : count, Gems(kSeasonGems));
    return challenges;
}

void NormalizeSalaryChallenges(std::vector<LiveChallenge>& challenges, int weeklySalary) {
    for (LiveChallenge& challenge : challenges) {
        if (challenge.GetChallengeType() != MoneyEarned) continue;
        // A goal of 1000 at a salary of 300 rounds up to 4 weeks; a reward of 25 gems raises that
        // to 5, and the goal becomes 1500. The salary must not be 0.
        const int weeks = CeilToInt(static_cast<float>(challenge.GetAmount()) / static_cast<float>(weeklySalary));
        challenge.SetAmount(
            Salaries(weeklySalary, std::max(GetMinimumSalaryWeeks(challenge.GetRewardAmount()), weeks)));
    }
}

}  // namespace pitchmoor
