#include "app/game_test.h"
#include "career/game_manager.h"
#include "career/time_controller.h"
#include "driver/bot.h"
#include "driver/creation_bot.h"
#include "engine/core/scene.h"
#include "match/highlight_list.h"
#include "shell/navigation.h"

namespace pitchmoor {
namespace {

class MatchdayTest : public GameTest {
protected:
    void SetUp() override {
        Start();
        CreateCareer(*game);
        ReachPrematch();
    }

    void ReachPrematch() {
        Bot(*game, /*playsMatches=*/false).PlayUntil([&] { return game->CanTap("simulate") || game->CanTap("skip"); });
    }
    /// As the back button does.
    void Reopen(CanvasKey key) {
        Navigation::Instance->OpenMenu(key);
        game->Wait(0.5);
    }

    static GameManager& Career() { return *GameManager::Instance; }
    static PlayableFixtureContext Fixture() { return TimeController::Instance->GetCurrentPlayerFixture().value(); }
};

TEST_F(MatchdayTest, TheChoicesFollowHisRoleAndFitness) {
    struct Case {
        PlayingTime plan;
        int weeksInjured;
        const char* comment;
        bool takesPart;
    };
    for (const Case& c : {Case{PlayingTime::Starter(), 0, "starting eleven", true},
                          Case{PlayingTime::Substitute(89), 0, "on the bench", true},
                          Case{PlayingTime::Substitute(90), 0, "not in the squad", false},
                          Case{PlayingTime::Starter(), 2, "not fit", false}}) {
        if (c.weeksInjured > 0) Career().SetInjury(c.weeksInjured);
        Career().GetPlayingTime() = c.plan;
        Reopen(CanvasKey::Prematch);
        game->WaitUntil([&] { return game->CanTap("back"); }, 15);

        EXPECT_TRUE(game->Shows(c.comment)) << c.comment;
        EXPECT_EQ(game->CanTap("play"), c.takesPart) << c.comment;
        EXPECT_EQ(game->CanTap("simulate"), c.takesPart) << c.comment;
        EXPECT_NE(game->CanTap("skip"), c.takesPart) << c.comment;
    }
}

TEST_F(MatchdayTest, AMatchWithoutHimShowsNothingOfTheOneBefore) {
    const PlayableFixtureContext fixture = Fixture();
    Scene::Find<HighlightList>()->RegisterHighlightOutcome(HighlightOutcome::Goal, fixture);
    Career().GetPlayingTime() = PlayingTime::LeftOut();
    Reopen(CanvasKey::Prematch);
    game->Tap("skip");

    EXPECT_EQ(game->TextOf("score"),
              fmt::format("{} - {}", fixture.GetFixture().GetHomeGoals(), fixture.GetFixture().GetAwayGoals()));
    EXPECT_TRUE(game->Shows("0 minutes"));
    EXPECT_FALSE(game->Shows("1 x"));
}

TEST_F(MatchdayTest, PauseStopsTheClockAndLeavingTheScreenRestoresTimeAndBars) {
    game->Tap("play");
    game->TapWhenReady("start");
    game->Wait(0.5);
    game->Tap("pause");
    const std::string clock = game->TextOf("clock");
    game->Wait(5);
    EXPECT_EQ(game->TextOf("clock"), clock);
    EXPECT_FALSE(game->CanTap("menu_player"));

    Reopen(CanvasKey::Prematch);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(game->CanTap("menu_player"));
    EXPECT_TRUE(game->Shows("$"));
}

TEST_F(MatchdayTest, AMatchWithAnUnknownTeamCannotStartAndHasAWayOut) {
    const PlayableFixtureContext real = Fixture();
    Navigation::Instance->OpenMenu(
        CanvasKey::Match, PlayableFixtureContext(real.GetTournament(), real.GetRound(), real.GetFixture(), nullptr,
                                                 real.GetHomeClub(), nullptr));
    EXPECT_FALSE(game->CanTap("start"));
    game->Tap("continue");
    EXPECT_EQ(game->GetScreen(), "PlayerMenu");
}

}  // namespace
}  // namespace pitchmoor
