/*
 * Checks two sources of reward: sponsor objectives generated from a scripted random draw, compared
 * with exact targets and payouts, and salary-based challenges, both generated from seeds and
 * adjusted after loading. The sponsor cases need the draw scripted before each objective is
 * generated.
 */
#include "engine/core/random.h"
#include "progression/challenges/challenge_draw.h"
#include "progression/objectives/sponsors.h"
#include "support/engine_test.h"

namespace pitchmoor {
namespace {

using RewardsTest = EngineTest;

TEST_F(RewardsTest, ASponsorPaysByTargetRatingAndLeague) {
    const struct {
        int index, rating, leagueLevel;
        float draw;
        // The first three rows differ in league level alone: level 3 pays a quarter of level 0
        // (401'200 / 4 = 100'300), and a negative level pays the same as level 0.
        int target, reward;
    } cases[] = {{0, 80, 0, 0.34f, 19, 401'200}, {0, 80, 3, 0.34f, 19, 100'300}, {0, 80, -1, 0.34f, 19, 401'200},
                 {2, 40, 3, 0, 5, 6'531},        {3, 50, 0, 1, 2, 6'750'000},    {4, 95, 0, 0.7f, 99, 354'500}};
    for (const auto& [index, rating, leagueLevel, draw, target, reward] : cases) {
        Random::Generator().Script({draw});
        const Objective objective = Sponsors::GenerateRandomObjective(index, rating, leagueLevel);
        EXPECT_EQ(objective.GetAmount(), target);
        EXPECT_EQ(objective.GetReward(), reward);
    }
}

TEST_F(RewardsTest, ChallengesFitThePlayersRatingAndSalary) {
    using enum ChallengeType;
    // Several seeds are tried, since a single one could miss the two excluded types by chance.
    for (int seed = 20260101; seed <= 20260110; ++seed) {
        for (const LiveChallenge& challenge : GenerateChallengesWithSeed(seed, /*overallRating=*/99, 20'000)) {
            EXPECT_TRUE(challenge.GetChallengeType() != RatingIncreased && challenge.GetChallengeType() != Training);
        }
    }

    std::vector<LiveChallenge> loaded{{MoneyEarned, 20'000, {EffectCategory::Gems, 10}},
                                      {MoneyEarned, 150'000, {EffectCategory::Gems, 75}}};
    // Changes the amounts in place. For a salary of 20'000 both are raised: 20'000 to two
    // salaries, and 150'000, which is seven and a half, to ten.
    NormalizeSalaryChallenges(loaded, 20'000);
    EXPECT_EQ(loaded[0].GetAmount(), 40'000);
    EXPECT_EQ(loaded[1].GetAmount(), 200'000);
}

}  // namespace
}  // namespace pitchmoor
