/*
 * Plays for long stretches with a bot and with a monkey, to show that a career can be lived to its
 * end and that tapping about does not get stuck.
 */
#include "app/game_test.h"
#include "career/game_manager.h"
#include "driver/bot.h"
#include "driver/monkey.h"

namespace pitchmoor {
namespace {

using LongPlayTest = GameTest;

TEST_F(LongPlayTest, AWholeSimulatedCareerAndTheStartOfTheNext) {
    StartCareer();
    // Forty seasons is the limit within which he has to retire.
    const Bot::Report report = Bot(*game, /*playsMatches=*/false).PlaySeasons(40);
    EXPECT_TRUE(report.retired);
    EXPECT_GT(report.matches, 600);

    // Created in the same session, on top of whatever the finished career left in memory.
    CreateCareer(*game);
    EXPECT_EQ(Bot(*game, /*playsMatches=*/false).PlaySeasons(1).seasons, 1);
}

TEST_F(LongPlayTest, APlayedSeason) {
    StartCareer();
    const Bot::Report report = Bot(*game, /*playsMatches=*/true).PlaySeasons(1);
    EXPECT_GT(report.moments.goal, 0);
    EXPECT_GT(report.moments.lost, 0);
}

TEST_F(LongPlayTest, TheMonkeyFindsNoDeadEnd) {
    EXPECT_GT(Monkey(options).Run(2000).size(), 15u);
}

}  // namespace
}  // namespace pitchmoor
