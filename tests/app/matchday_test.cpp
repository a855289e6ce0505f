/*
 * Follows a match day from the choices before the match to the summary after it, including a
 * skipped match, a cup shoot-out, a pause and a match that cannot start. SetUp brings each test to
 * the screen before a match in a new career. From there a test changes the career through its
 * singletons, opens a screen so that it shows the change, and goes on by taps or lets a bot play.
 * Results are read both from the screen and from the fixture, which have to agree.
 */
#include <algorithm>
#include <map>

#include "app/game_test.h"
#include "career/game_manager.h"
#include "career/time_controller.h"
#include "competitions/match_settings.h"
#include "driver/bot.h"
#include "driver/creation_bot.h"
#include "engine/canvas/text.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "match/highlight_list.h"
#include "match/pitch/dribbling_mode_toggle.h"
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
        // Either button will do: "simulate" is there when he takes part in the match and "skip"
        // when he does not.
        Bot(*game, /*playsMatches=*/false).PlayUntil([&] { return game->CanTap("simulate") || game->CanTap("skip"); });
    }
    void PlayToFullTime() {
        Bot(*game, /*playsMatches=*/true).PlayUntil([&] { return game->GetScreen() == "Postmatch"; });
    }
    /// As the back button does.
    void Reopen(CanvasKey key) {
        // Tests call this after they change the career, so that the screen is built from the new
        // state.
        Navigation::Instance->OpenMenu(key);
        game->Wait(0.5);
    }

    static GameManager& Career() { return *GameManager::Instance; }
    // Throws when no fixture is current. A test that needs the match afterwards fetches it
    // beforehand and asks the same object for the result.
    static PlayableFixtureContext Fixture() { return TimeController::Instance->GetCurrentPlayerFixture().value(); }
};

TEST_F(MatchdayTest, TheChoicesFollowHisRoleAndFitness) {
    struct Case {
        PlayingTime plan;
        int weeksInjured;
        const char* comment;
        bool takesPart;
    };
    // The cases share one career, and nothing here heals him, so the injury comes last. A
    // substitute for minute 89 still gets to play, while one for minute 90 has no time left and
    // counts as outside the squad.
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
        // "skip" stands in for the other two buttons: it is offered exactly when they are not.
        EXPECT_NE(game->CanTap("skip"), c.takesPart) << c.comment;
    }
}

TEST_F(MatchdayTest, AMatchWithoutHimShowsNothingOfTheOneBefore) {
    const PlayableFixtureContext fixture = Fixture();
    // Plants a goal as a match before this one would leave it. If the list were not cleared, the
    // summary would show "1 x".
    Scene::Find<HighlightList>()->RegisterHighlightOutcome(HighlightOutcome::Goal, fixture);
    Career().GetPlayingTime() = PlayingTime::LeftOut();
    Reopen(CanvasKey::Prematch);
    game->Tap("skip");

    // The goals are read after the skip, so this compares the screen with the result that the
    // fixture was given.
    EXPECT_EQ(game->TextOf("score"),
              fmt::format("{} - {}", fixture.GetFixture().GetHomeGoals(), fixture.GetFixture().GetAwayGoals()));
    EXPECT_TRUE(game->Shows("0 minutes"));
    EXPECT_FALSE(game->Shows("1 x"));
}

TEST_F(MatchdayTest, TheSummaryShowsTheBestRatingAtItsSizeAndTheAdvertsOfferOnOneLine) {
    const PlayableFixtureContext fixture = Fixture();
    game->Tap("simulate");
    ASSERT_TRUE(game->WaitUntil([&] { return game->GetScreen() == "Postmatch"; }, 15));
    // "10.0" is the longest rating there is to show, a character more than "9.5". The summary is
    // then opened again to pick it up.
    Career().AddRating(10, /*international=*/false);
    Navigation::Instance->OpenMenu(CanvasKey::Postmatch, fixture);

    std::map<std::string, Rect> rects;
    // Of several widgets with the same text, the first one seen is kept.
    for (const SeenWidget& widget : game->See()) rects.emplace(widget.text, widget.rect);
    ASSERT_TRUE(rects.contains("Watch an advert to double it"));
    // "Your rating" serves as the measure of one line: an offer that wrapped would be taller.
    EXPECT_EQ(rects.at("Watch an advert to double it").height, rects.at("Your rating").height);
    const auto texts = Scene::FindAll<Text>();
    const auto rating = std::ranges::find(texts, "10.0", &Text::GetDisplayedText);
    ASSERT_NE(rating, texts.end());
    EXPECT_FALSE((*rating)->IsShrunk());
}

TEST_F(MatchdayTest, TheDribblingSwitchShowsAndSetsTheMode) {
    // Sets a known mode first, since the switch flips whatever is current. The two taps then go to
    // Standard and back.
    DribblingModeToggle::SetCurrentMode(DribblingMode::Advanced);
    Reopen(CanvasKey::Prematch);
    game->Tap("advanced_dribbling");
    EXPECT_EQ(DribblingModeToggle::CurrentMode(), DribblingMode::Standard);
    game->Tap("advanced_dribbling");
    EXPECT_EQ(DribblingModeToggle::CurrentMode(), DribblingMode::Advanced);
}

TEST_F(MatchdayTest, ADebutIsPlayedThroughItsMomentsWithStickAndButtons) {
    const PlayableFixtureContext fixture = Fixture();
    // The fixture was fetched before this, as the current one may be another once the match is
    // over.
    PlayToFullTime();

    const HighlightList& highlights = *Scene::Find<HighlightList>();
    EXPECT_GE(highlights.GetHighlights().size(), 10);
    EXPECT_TRUE(fixture.FixtureIsPlayed());
    EXPECT_EQ(Career().GetRecord().GetTotalGames(), 1);
    EXPECT_TRUE(game->Shows(fmt::format("{} x", highlights.Count(HighlightOutcome::Goal))));
}

TEST_F(MatchdayTest, ALevelCupTieGoesThroughExtraTimeToAShootOutInWhichHeKicks) {
    // Simulates match after match until a knockout tie is decided in this one game, with no linked
    // fixture, and he can take part in it.
    Bot(*game, /*playsMatches=*/false).PlayUntil([&] {
        const auto next = TimeController::Instance->GetCurrentPlayerFixture();
        return next && next->IsKnockoutDecider() && !next->HasLinkedFixture() && game->CanTap("play");
    });
    const PlayableFixtureContext tie = Fixture();
    game->Tap("play");

    // No goal is rolled, and on the bench he cannot score one either. The first kick of his side is to be his.
    Scene::Root().AddChild().Add<MatchSettings>(MatchSettings::Values{._overallScoringChance = 1e9f});
    Career().GetPlayingTime() = PlayingTime::LeftOut();
    Career().AddGame(/*international=*/false);
    game->TapWhenReady("start");
    // The clock gets to 120:00 only through extra time, so this also proves that the match was
    // level after 90 minutes.
    ASSERT_TRUE(game->WaitUntil([&] { return game->TextOf("clock") == "120:00"; }, 60));
    // Scripted only now, so that the draws made during the match do not use up the zero meant for
    // the shoot-out.
    Random::Generator().Script({0});
    ASSERT_TRUE(game->WaitUntil([&] { return game->CanTap("shoot"); }, 10));

    Bot(*game, /*playsMatches=*/true).PlayUntil([&] { return tie.FixtureIsPlayed(); });
    int home = 0;
    int away = 0;
    // Anything but 2 means that the text did not have both numbers, and the comparisons below
    // would then work on zeros.
    ASSERT_EQ(std::sscanf(game->TextOf("aggregate").c_str(), "Pens: %d - %d", &home, &away), 2);
    ASSERT_NE(home, away);
    const ScheduledFixtureState& result = tie.GetFixture();
    EXPECT_EQ(result.GetWinnerClubId(), home > away ? result.GetHomeClubId() : result.GetAwayClubId());

    PlayToFullTime();
    // The shoot-out counts as a single goal for its winner: after 0 - 0, "Pens: 5 - 4" makes the
    // final score "1 - 0".
    EXPECT_EQ(game->TextOf("score"), home > away ? "1 - 0" : "0 - 1");
}

TEST_F(MatchdayTest, PauseStopsTheClockAndLeavingTheScreenRestoresTimeAndBars) {
    game->Tap("play");
    game->TapWhenReady("start");
    game->Wait(0.5);
    game->Tap("pause");
    const std::string clock = game->TextOf("clock");
    // Long enough for a running clock to move on visibly.
    game->Wait(5);
    EXPECT_EQ(game->TextOf("clock"), clock);
    EXPECT_FALSE(game->CanTap("menu_player"));

    // Leaves while the match is still paused. Without a reset on the way out, time would stand
    // still on every other screen and the bars would stay hidden.
    Reopen(CanvasKey::Prematch);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(game->CanTap("menu_player"));
    EXPECT_TRUE(game->Shows("$"));
}

TEST_F(MatchdayTest, AMatchWithAnUnknownTeamCannotStartAndHasAWayOut) {
    const PlayableFixtureContext real = Fixture();
    // Tournament, round and fixture are real, and only a team is null, so nothing else can be what
    // keeps the match from starting.
    Navigation::Instance->OpenMenu(
        CanvasKey::Match, PlayableFixtureContext(real.GetTournament(), real.GetRound(), real.GetFixture(), nullptr,
                                                 real.GetHomeClub(), nullptr));
    EXPECT_FALSE(game->CanTap("start"));
    game->Tap("continue");
    EXPECT_EQ(game->GetScreen(), "PlayerMenu");
}

}  // namespace
}  // namespace pitchmoor
