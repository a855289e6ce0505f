/*
 * Checks the developer tools: screenshots by key, gifts, a ceremony on demand and forced match
 * results. The fixture turns them on in the options before a test starts the game. Forced results
 * are tested in two ways: through whole matches reached by the bot, and by handing fixtures
 * straight to the overlay, where home goals, away goals and winner are passed in and changed in
 * place.
 */
#include "app/developer/cheating_overlay.h"
#include "app/game_test.h"
#include "career/game_manager.h"
#include "career/time_controller.h"
#include "driver/bot.h"
#include "engine/core/scene.h"
#include "engine/io/files.h"

namespace pitchmoor {
namespace {

class DeveloperToolsTest : public GameTest {
protected:
    DeveloperToolsTest() { options.developer = true; }

    // Closes the overlay again, so that later taps reach the game beneath it.
    void Cheat(std::string_view button) { Taps({"cheats", button, "cheats_close"}); }
    PlayableFixtureContext ReachPrematch() {
        Bot(*game, /*playsMatches=*/false).PlayUntil([&] { return game->CanTap("simulate"); });
        // Taken while the match is still ahead, because the current fixture moves on once it has
        // been played.
        return TimeController::Instance->GetCurrentPlayerFixture().value();
    }
    static GameManager& Career() { return *GameManager::Instance; }
    // Positive when the user's club leads, whichever side it plays on: 1-3 away gives (1 - 3) * -1
    // = 2.
    static int UsersLead(const ScheduledFixtureState& fixture) {
        const bool atHome = fixture.GetHomeClubId() == Career().GetMyPlayer()->GetCurrentClubID();
        return (fixture.GetHomeGoals() - fixture.GetAwayGoals()) * (atHome ? 1 : -1);
    }
};

TEST_F(DeveloperToolsTest, APlayerHasNoneOfThem) {
    // Has to precede the start, like the opposite setting in the constructor.
    options.developer = false;
    StartCareer();
    game->Key("P");
    EXPECT_FALSE(game->CanTap("cheats"));
    EXPECT_FALSE(Files::Exists("screenshot_ipad_1.png"));
}

TEST_F(DeveloperToolsTest, KeysTakeScreenshotsExceptWhileTyping) {
    Start();
    game->WaitUntil([&] { return game->CanTap("first_name"); }, 1);
    game->Key("P");
    game->Key("F12");
    game->Tap("first_name");
    // With the name field in focus, P is a letter; a second numbered screenshot would show that it
    // was taken as a command.
    game->Key("P");
    EXPECT_TRUE(Files::Exists("screenshot_ipad_1.png"));
    EXPECT_TRUE(Files::Exists("screenshots/Pitchmoor_CreatePlayer_12_0_0.png"));
    EXPECT_FALSE(Files::Exists("screenshot_ipad_2.png"));
}

TEST_F(DeveloperToolsTest, GiftsAreSavedAtOnce) {
    StartCareer();
    const int rating = Career().GetMyPlayer()->GetPlayerStats().GetAverageRating();
    Cheat("cheat_money");
    Cheat("cheat_stats");
    // Restarts straight after the gifts, so they must have been saved without any further play.
    Start();
    ContinueCareer(*game);
    EXPECT_GE(Career().GetBalance().GetBalance(BalanceType::Money), 100000);
    EXPECT_EQ(Career().GetMyPlayer()->GetPlayerStats().GetAverageRating(), rating + 5);
}

TEST_F(DeveloperToolsTest, ACeremonyCanBeHeldInAnyWeekOfACareer) {
    Start();
    game->WaitUntil([&] { return game->CanTap("first_name"); }, 1);
    Taps({"cheats", "cheat_ceremony"});
    // Before a career exists the button leaves the screen as it was.
    EXPECT_EQ(game->GetScreen(), "CreatePlayer");

    StartCareer();
    Taps({"cheats", "cheat_ceremony"});
    EXPECT_EQ(game->GetScreen(), "Ceremony");
}

TEST_F(DeveloperToolsTest, AForcedResultShowsInPlayedAndSimulatedMatches) {
    StartCareer();
    // The first entry spells out the tuple, from which the braced ones take their type. It is also
    // the one match the bot plays itself; the rest are simulated.
    for (const auto& [button, sign, plays] : {std::tuple("cheat_loss", -1, true),
                                              {"cheat_draw", 0, false},
                                              {"cheat_win", 1, false},
                                              {"cheat_loss", -1, false}}) {
        const PlayableFixtureContext context = ReachPrematch();
        Cheat(button);
        Bot(*game, plays).PlayUntil([&] { return game->GetScreen() == "Postmatch"; });

        const ScheduledFixtureState& fixture = context.GetFixture();
        // Reduces the lead to its sign, since the force promises an outcome and no particular
        // margin.
        EXPECT_EQ(Clamp(UsersLead(fixture), -1, 1), sign) << button;
        EXPECT_EQ(game->TextOf("score"), fmt::format("{} - {}", fixture.GetHomeGoals(), fixture.GetAwayGoals()));
    }
}

TEST_F(DeveloperToolsTest, AForcedWinIsUsedOnceAndDoesNotWinALostTie) {
    StartCareer();
    const int own = Career().GetMyPlayer()->GetCurrentClubID();
    const int rival = own + 1;
    const auto cup = std::make_shared<TournamentScheduleState>(
        "cup", "Cup", TournamentFormat::Knockout, TournamentScope::DomesticCup, TournamentParticipantType::Club);
    const ScheduleRoundState round(1, 1, CalendarSlotType::Midweek, "Final");
    const auto leg = [](int home, int away) {
        return ScheduledFixtureState("leg", 1, CalendarSlotType::Midweek, 1, home, away, false);
    };
    ScheduledFixtureState firstLeg = leg(rival, own);
    // The user's club lost the first leg 0-2, so a 1-0 in the second still loses the tie 1-2.
    firstLeg.SetResult(2, 0);

    auto& cheats = *Scene::Find<CheatingOverlay>();
    int home = 0;
    int away = 0;
    int winner = -1;
    const auto apply = [&](const ScheduledFixtureState& fixture) {
        return cheats.TryApplyForcedResult({*cup, round, fixture, &firstLeg, nullptr, nullptr}, home, away, winner);
    };
    cheats.ForceNextWin();
    // A match between other clubs is refused and must not use the force up.
    EXPECT_FALSE(apply(leg(rival, rival + 1)));
    EXPECT_TRUE(apply(leg(own, rival)));
    // The match is won, yet the winner of the tie is the rival.
    EXPECT_EQ(std::tuple(home, away, winner), std::tuple(1, 0, rival));
    // The force was spent on the match before.
    EXPECT_FALSE(apply(leg(own, rival)));

    // A first leg, whose other leg is still to come, is won but decides no tie.
    const ScheduledFixtureState secondLeg = leg(rival, own);
    cheats.ForceNextWin();
    home = away = 0;
    winner = -1;
    EXPECT_TRUE(
        cheats.TryApplyForcedResult({*cup, round, leg(own, rival), &secondLeg, nullptr, nullptr}, home, away, winner));
    // With the other leg unplayed, the winner keeps the -1 it was given.
    EXPECT_EQ(std::tuple(home, away, winner), std::tuple(1, 0, -1));
}

TEST_F(DeveloperToolsTest, AForcedResultOnlyRaisesTheSideThatNeedsIt) {
    StartCareer();
    const int own = Career().GetMyPlayer()->GetCurrentClubID();
    const int rival = own + 1;
    const auto tournament = [](TournamentFormat format) {
        return std::make_shared<TournamentScheduleState>("t", "T", format, TournamentScope::DomesticCup,
                                                         TournamentParticipantType::Club);
    };
    const auto cup = tournament(TournamentFormat::Knockout);
    const auto league = tournament(TournamentFormat::League);
    const ScheduleRoundState round(1, 1, CalendarSlotType::Midweek, "Final");
    using Force = void (CheatingOverlay::*)();
    struct Case {
        Force force;
        bool atHome;
        std::shared_ptr<TournamentScheduleState> tournament;
        std::tuple<int, int, int> given;
        std::tuple<int, int, int> expected;
    };
    // Scores read home, away, winner. A side is raised just far enough: a win from 0-2 needs 3-2,
    // while 3-1 is left alone. A forced draw keeps the winner it was given, as a level cup match
    // still needs one. The league match gets no winner even when it is won.
    const Case cases[] = {
        {&CheatingOverlay::ForceNextWin, true, cup, {0, 2, rival}, {3, 2, own}},
        {&CheatingOverlay::ForceNextWin, true, cup, {3, 1, own}, {3, 1, own}},
        {&CheatingOverlay::ForceNextDraw, true, cup, {1, 3, rival}, {3, 3, rival}},
        {&CheatingOverlay::ForceNextLoss, false, cup, {2, 2, -1}, {3, 2, rival}},
        {&CheatingOverlay::ForceNextWin, false, league, {1, 1, -1}, {1, 2, -1}},
    };
    auto& cheats = *Scene::Find<CheatingOverlay>();
    for (const Case& c : cases) {
        const ScheduledFixtureState fixture("f", 1, CalendarSlotType::Midweek, 1, c.atHome ? own : rival,
                                            c.atHome ? rival : own, false);
        // Copies the given values, so the call can change them while the table keeps the originals
        // for the message.
        auto [home, away, winner] = c.given;
        (cheats.*c.force)();
        EXPECT_TRUE(cheats.TryApplyForcedResult({*c.tournament, round, fixture, nullptr, nullptr, nullptr}, home, away,
                                                winner));
        EXPECT_EQ(std::tuple(home, away, winner), c.expected)
            << std::get<0>(c.given) << "-" << std::get<1>(c.given) << (c.atHome ? " at home" : " away");
    }
}

}  // namespace
}  // namespace pitchmoor
