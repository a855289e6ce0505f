/*
 * Opens the screens about the user by tapping named widgets, and checks the texts they show, the
 * gems they charge and what they change in the career. Every test starts with a career, which the
 * fixture's constructor begins. Tests arrange the career's data directly and open the screen
 * afterwards, often by way of another menu so that it is entered afresh. Where saving matters, the
 * game is started again and slot 0 loaded before the values are read.
 */
#include <algorithm>

#include "app/game_test.h"
#include "career/game_manager.h"
#include "career/save/save_manager.h"
#include "engine/core/scene.h"
#include "ui/player/goat_rankings.h"
#include "ui/player/radar_chart_generator.h"
#include "world/people/person_database.h"

namespace pitchmoor {
namespace {

class PlayerScreensTest : public GameTest {
protected:
    PlayerScreensTest() { StartCareer(); }

    /// Moves the user and starts his record there.
    static PlayerSeason& Join(int clubId, int transferSum, const Statistics& league) {
        // The move comes first, as the new season is handed no club of its own. A club id of -1
        // leaves him without a club. Tests finish with the returned season before joining the next
        // club, since adding another may move the earlier ones.
        User().ChangeTeam(clubId);
        PlayerSeason& season = Career().GetSeasons().emplace_back(/*freeTransfer=*/false, transferSum);
        season.GetLeagueStats() = league;
        return season;
    }

    // These helpers look their object up at each call, so they still find the right one after a
    // test has started the game again.
    static GameManager& Career() { return *GameManager::Instance; }
    static Player& User() { return *Career().GetMyPlayer(); }
    static int Gems() { return Career().GetBalance().GetBalance(BalanceType::Gem); }
    // Adds the difference to the present balance, which may be negative: going from 9 to 110 adds
    // 101.
    static void SetGems(int gems) { EXPECT_TRUE(Career().GetBalance().AddToInstallationGems(gems - Gems())); }
    static GOATRankings& Ranking() { return *Scene::Find<GOATRankings>(Inactive::Include); }
};

TEST_F(PlayerScreensTest, TheStatisticsListEveryMoveUpToTheEndOfTheLastContract) {
    // One stay with games, one without any, and then the end of the contract. The fee of 700
    // appears nowhere else, so its absence shows that the second stay has no line.
    Join(1, 2'500'000, {30, 12, 4, 210}).AddLeagueTitle();
    Join(2, 700, {});
    Join(-1, 0, {});

    Taps({"menu_player"});
    EXPECT_FALSE(game->CanTap("objectives"));
    Taps({"stats"});
    EXPECT_TRUE(game->Shows("Signed for " + Career().GetClubNameById(1) + " for $2,500,000"));
    EXPECT_FALSE(game->Shows("$700")) << "a former club without a game is left out";
    EXPECT_TRUE(game->Shows("Contract ended"));
}

TEST_F(PlayerScreensTest, TheStatisticsWriteTheFiguresOfALongStayAsTheLanguageWritesNumbers) {
    // Games, goals, assists and the sum of the ratings, in that order; 8750 over 1250 games is an
    // average of 7.
    Join(1, 0, {1250, 1100, 1000, 8750});
    Taps({"menu_player", "stats"});
    for (const char* figure : {"1,250", "1,100", "1,000"}) EXPECT_TRUE(game->Shows(figure)) << figure;
}

TEST_F(PlayerScreensTest, TheHubCountsTheSeasonAtEveryClubHePlayedFor) {
    Join(1, 0, {20, 15, 11, 140});
    // The totals are 20 + 17 = 37 games, 15 + 8 = 23 goals and 11 + 8 = 19 assists. The rating is
    // averaged over games and not over clubs: (140 + 93.1) / 37 = 6.3.
    Join(2, 0, {17, 8, 8, 93.1f});
    Taps({"menu_world", "menu_player"});

    std::vector<std::string> shown;
    for (const SeenWidget& widget : game->See()) shown.push_back(widget.text);
    for (const char* figure : {"37", "23", "19", "6.3"}) {
        // Compared with whole texts, so a 37 inside some longer text does not count.
        EXPECT_NE(std::ranges::find(shown, figure), shown.end()) << figure;
    }
}

TEST_F(PlayerScreensTest, TheProfilesCountsAgreeWithTheirNumbersInEveryLanguage) {
    // One game and one goal call for the singular, while no assists call for the plural.
    Join(1, 0, {1, 1, 0, 7});
    const std::pair<const char*, const char*> cases[] = {
        {"en", "1 game (1 goal, 0 assists)"},
        {"nl", "1 duel (1 doelpunt, 0 assists)"},
        {"es", "1 partido (1 gol, 0 asistencias)"},
        {"pt", "1 jogo (1 gol, 0 assistências)"},
    };
    for (const auto& [language, totals] : cases) {
        ASSERT_TRUE(Localization::SetLanguage(language));
        // Leaving for another menu and coming back builds the texts in the language just set.
        Taps({"menu_world", "menu_player", "profile"});
        EXPECT_TRUE(game->Shows(totals)) << language;
        Taps({"back"});
    }
}

TEST_F(PlayerScreensTest, AFreeAgentsProfileSaysInHisLanguageThatHeHasNoClub) {
    Join(-1, 0, {});
    const std::pair<const char*, const char*> cases[] = {
        {"en", "No club"}, {"nl", "Geen club"}, {"es", "Sin club"}, {"pt", "Sem clube"}};
    for (const auto& [language, none] : cases) {
        ASSERT_TRUE(Localization::SetLanguage(language));
        Taps({"menu_world", "menu_player", "profile"});
        EXPECT_TRUE(game->Shows(none)) << language;
        Taps({"back"});
    }
}

TEST_F(PlayerScreensTest, RecoveryAndCaptaincyAreBoughtOnceAndSaved) {
    Career().SetInjury(3);
    // Too few gems for a recovery, so it must not be on offer although he is injured.
    SetGems(9);
    Taps({"profile"});
    EXPECT_FALSE(game->CanTap("recover"));

    // Exactly what both purchases cost together, so charging either of them twice could not go
    // unnoticed.
    SetGems(110);
    Taps({"back", "profile", "captaincy", "recover"});
    EXPECT_EQ(Gems(), 0);
    EXPECT_FALSE(game->Shows("Recover now"));

    // The test itself never asks for a save, so what is loaded here must have been written on
    // buying.
    Start();
    ASSERT_TRUE(SaveManager::Instance->LoadGame(0));
    EXPECT_EQ(Career().GetInjuryStatus(), 0);
    EXPECT_TRUE(Career().GetCaptaincyStatus());
}

TEST_F(PlayerScreensTest, AFreeShirtNumberCostsNothingAndATeammatesCannotBeHad) {
    User().SetShirtNumber(9);
    const auto teammates = PersonDatabase::Instance->GetTeammatesFromClub(User().GetCurrentClubID());
    // All of them wear 4, so that number is taken whoever is in the squad.
    for (Player* teammate : teammates) teammate->SetShirtNumber(4);
    const int gems = Gems();

    Taps({"profile", "shirt_number", "number_99"});
    EXPECT_EQ(User().GetShirtNumber(), 99);
    EXPECT_EQ(Gems(), gems);
    Taps({"shirt_number"});
    // Gives the list of numbers time to settle, so that a refusal is due to the number and not to
    // a list still opening.
    game->Wait(1);
    EXPECT_FALSE(game->CanTap("number_4"));
    Taps({"numbers_close"});

    // Without a club there are no team-mates to hold the number, so the same 4 can now be chosen.
    User().ChangeTeam(-1);
    Taps({"shirt_number", "number_4"});
    EXPECT_EQ(User().GetShirtNumber(), 4);
}

TEST_F(PlayerScreensTest, TheRadarFollowsOnlyTheUser) {
    User().GetPlayerStats() = PlayerStats(99);
    Taps({"profile"});
    // Held by reference, so the upgrades below show up in it without opening the screen again.
    const auto& corners = Scene::Find<RadarChartGenerator>()->GetCorners();
    // Another player's upgrade, which must leave the chart alone. With every stat at 99 the
    // corners lie 167 from the middle; the first is at 120 degrees, which gives (-83.5, 144.63).
    PlayerStats(10).UpgradeStat(PlayerStatType::Speed, 1);
    EXPECT_NEAR(corners[0].x, -83.5, 0.01);
    EXPECT_NEAR(corners[0].y, 144.63, 0.01);
    EXPECT_NEAR(corners[2].x, 167, 0.01);

    User().GetPlayerStats().UpgradeStat(PlayerStatType::Speed, -66);
    // 99 - 66 = 33, a third of the full 99, so the corner moves in to a third of 167.
    EXPECT_NEAR(corners[2].x, 167 / 3.0, 0.01);
}

TEST_F(PlayerScreensTest, ImprovingARelationshipChargesOnceAndStopsAtTheStoredMaximum) {
    PersonDatabase& people = *PersonDatabase::Instance;
    for (Player* teammate : people.GetTeammatesFromClub(User().GetCurrentClubID())) {
        teammate->ImproveRelationship(70 - teammate->GetRelationshipLevel());
    }
    Career().ToggleNationalTeamStatus();
    Manager& nationalManager = *people.GetNationalTeamManager(User().GetNationalityID());
    // Leaves room for only two more points, less than the five that the team-mates gain, so the
    // level has to stop at 100.
    nationalManager.ImproveRelationship(98 - nationalManager.GetRelationshipLevel());
    SetGems(15);

    Taps({"relations", "improve_teammates", "improve_national_manager"});
    EXPECT_EQ(game->TextOf("level_teammates"), "75%");
    EXPECT_EQ(game->TextOf("level_national_manager"), "0%");
    EXPECT_EQ(nationalManager.GetRelationshipLevel(), 100);
    // There are still gems for the fans' step below, so it is the full relationship that closes
    // this one.
    EXPECT_FALSE(game->CanTap("improve_national_manager"));

    const int fans = Career().GetStanding().GetFanApproval();
    Taps({"improve_fans"});
    EXPECT_EQ(Career().GetStanding().GetFanApproval(), fans + 5);
    EXPECT_EQ(Gems(), 0);
    EXPECT_FALSE(game->CanTap("improve_fans"));
}

TEST_F(PlayerScreensTest, LegendsAreToppedUpSavedAndOutliveTheCareer) {
    const GOATRankingPlayer best{"Ada", "Best", 0, 1, 2000, 0};
    Ranking().LoadData({best});
    // A copy, to compare with after the restart and the reset. One legend was loaded and ten come
    // back, the best scorer in front.
    const auto legends = Ranking().GetPlayers();
    ASSERT_EQ(legends.size(), 10u);
    EXPECT_EQ(legends.front(), best);
    SaveManager::Instance->SaveData(/*showNotification=*/false);

    Start();
    ASSERT_TRUE(SaveManager::Instance->LoadGame(0));
    EXPECT_EQ(Ranking().GetPlayers(), legends);
    Career().ResetCareer();
    EXPECT_EQ(Ranking().GetPlayers(), legends);
}

TEST_F(PlayerScreensTest, OnlyTopDivisionLeagueGoalsRankAndATieGoesToTheLegend) {
    Ranking().LoadData(std::vector(10, GOATRankingPlayer{"Old", "Hand", 0, 1, 25, 0}));
    Career().GetSeasons().clear();
    PlayerSeason& lower = Join(1, 0, {500, 500, 0, 0});
    // His 500 league goals in the lower tier must not count, but the 20 cup goals do: with 5 from
    // the top tier that makes 25, level with every legend.
    lower.SetLeagueTier(1);
    lower.GetCupStats().SetGoal(20);
    Join(1, 0, {5, 5, 0, 0}).SetLeagueTier(0);
    EXPECT_EQ(GOATRankings::CreateCurrentPlayerRanking()->_goals, 25);
    EXPECT_EQ(GOATRankings::CreateCurrentPlayerRanking()->_clubsPlayedFor, 1);

    // Opens the ranking anew at each call and counts the texts with his full name. While he is
    // only level with the legends he has one line; a single assist breaks the tie and gives him a
    // second.
    const auto usersLines = [this] {
        Taps({"menu_world", "all_time"});
        return std::ranges::count(game->See(), User().GetFullName(), &SeenWidget::text);
    };
    EXPECT_EQ(usersLines(), 1);
    Career().GetCurrentSeason().GetNationalTeamStatistics().AddAssist();
    EXPECT_EQ(usersLines(), 2);
}

}  // namespace
}  // namespace pitchmoor
