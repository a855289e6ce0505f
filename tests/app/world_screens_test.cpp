/*
 * Opens the competition, table, ranking and club screens and compares what they show with the
 * world data behind them. The fixture starts a career. SimulateUntil fills in results and moves
 * the calendar directly, so a test can look at a late week without playing up to it.
 */
#include "app/game_test.h"
#include "career/game_manager.h"
#include "career/time_controller.h"
#include "competitions/schedule_generator_v2.h"
#include "competitions/standings.h"
#include "engine/text/formats.h"
#include "engine/text/strings.h"
#include "ui/club/league_ranking.h"
#include "ui/club/shown_club.h"

namespace pitchmoor {
namespace {

class WorldScreensTest : public GameTest {
protected:
    WorldScreensTest() { StartCareer(); }

    // There are two slots to a week, so for week 3 this plays orders 0 to 5. The calendar is set
    // afterwards, since simulating fixtures goes by the given slot and not by the clock.
    static void SimulateUntil(int week) {
        for (int order = 0; order < 2 * week; ++order) {
            const TimePoint time = TimePoint::FromOrder(order);
            ScheduleGeneratorV2::Instance->SimulateUnplayedFixturesForSlot(time.week, time.slot);
        }
        TimeController::Instance->LoadData(1, week);
    }
    static Balance& Wallet() { return GameManager::Instance->GetBalance(); }
};

TEST_F(WorldScreensTest, TheTournamentViewShowsTheSameCompetitionAfterBack) {
    Taps({"menu_world", "competitions", "international", "europe_champions"});
    const std::string name = game->TextOf("tournament_name");
    // Uses the home club of the first fixture, which is sure to have a link in the tournament
    // view.
    const int entrant = FindScheduledTournament("europe_champions")->GetRounds()[0].GetFixtures()[0].GetHomeClubId();
    Taps({fmt::format("club_{}", entrant), "back"});
    EXPECT_EQ(game->TextOf("tournament_name"), name);
    EXPECT_TRUE(game->Shows("Group A"));
    Taps({"back"});
    EXPECT_EQ(game->GetScreen(), "ClubOtherLeagues");
}

TEST_F(WorldScreensTest, BrazilsTableMarksItsContinentalPlacesAndTheLegendNamesThem) {
    const LeagueTournamentDefinitionSO* league =
        RuntimeClubs::GetTournamentDatabase()->GetTournamentById("brazil_league_1")->As<LeagueTournamentDefinitionSO>();
    // Any club of the league would do, as the rows are those of the club's own domestic league.
    const int club = league->GetClubs()[0]->GetClubId();
    const TableRows rows = BuildDomesticLeagueRows(club);
    ASSERT_EQ(rows.size(), 20u);
    // Places count from zero here: 0 to 6 are continental, 7 to 16 have no mark and 17 to 19 go
    // down. The message adds one to give the place as shown.
    for (std::size_t place = 0; place < rows.size(); ++place) {
        const PositionSpot zone = place < 7     ? PositionSpot::ChampionsLeague
                                  : place >= 17 ? PositionSpot::Relegation
                                                : PositionSpot::None;
        EXPECT_EQ(rows[place].Spot, zone) << place + 1;
    }

    OpenForClub(CanvasKey::ClubOverview, club);
    Taps({"league_table"});
    EXPECT_TRUE(game->Shows("Copa del Cóndor"));
    EXPECT_TRUE(game->Shows("Relegation"));
    // The zone value is the same one that other leagues use, so the legend must take the cup's
    // name from this league's continent.
    EXPECT_FALSE(game->Shows("Champions Crown"));
}

TEST_F(WorldScreensTest, EveryTableEndsInTheOrderThatTheRulesGoBy) {
    // The comparison is with the final table, so the league fixtures have to be played first.
    SimulateUntil(60);
    const TournamentDatabaseSO& world = *RuntimeClubs::GetTournamentDatabase();
    for (const LeagueTournamentDefinitionSO* league : world.GetLeagueTournaments()) {
        ClubList shown;
        for (const auto& row : BuildDomesticLeagueRows(league->GetClubs()[0]->GetClubId())) shown.push_back(row.Club);
        EXPECT_EQ(shown, ScheduleStandingsService::TryGetFinalTable(
                             world, *FindScheduledTournament(league->GetTournamentId())));
    }
}

TEST_F(WorldScreensTest, TheRankingsLastPageWritesItsPlacesAsTheLanguageWritesNumbers) {
    Taps({"menu_world", "club_rankings"});
    while (game->CanTap("next_page")) game->Tap("next_page");
    const std::string range = game->TextOf("shown_range");
    // Takes the text after the last space. Without any space rfind gives npos, which wraps to 0
    // when one is added, and the whole text is kept.
    const std::string last = range.substr(range.rfind(' ') + 1);
    // Five characters is the length of "1,234", the shortest number with a separator; a smaller
    // one would not test the format.
    ASSERT_GE(last.size(), 5u) << range;
    EXPECT_EQ(last, FormatCount(ParseInt(ReplaceAll(last, ",", "")).value()));
    EXPECT_TRUE(game->Shows(last)) << "the place of the last club";
}

TEST_F(WorldScreensTest, AForcedTransferIsChargedOnlyWhenTheClubBecomesInterested) {
    // Returns the gems that opening the club and tapping the button cost, or 0 when there is no
    // button to tap. Each call also checks that gems were spent exactly when the club is in the
    // list of interested clubs.
    const auto gemsSpentOn = [&](int clubId) {
        const int before = Wallet().GetBalance(BalanceType::Gem);
        OpenForClub(CanvasKey::ClubOverview, clubId);
        if (game->CanTap("force_transfer")) game->Tap("force_transfer");
        const int spent = before - Wallet().GetBalance(BalanceType::Gem);
        EXPECT_EQ(GameManager::Instance->GetInterestedClubs().Contains(clubId), spent > 0);
        return spent;
    };
    // Gives plenty of gems, so that a result of 0 below cannot come from an empty wallet.
    EXPECT_TRUE(Wallet().AddToInstallationGems(1000));
    EXPECT_GT(gemsSpentOn(0), 0);
    EXPECT_FALSE(game->CanTap("force_transfer"));
    EXPECT_EQ(gemsSpentOn(GetUsersClubId()), 0);
    EXPECT_EQ(gemsSpentOn(RuntimeClubs::GetNationalTeamDefinitionByNationId(1)->GetClubId()), 0);

    SimulateUntil(ScheduleGeneratorV2::Instance->GetLastScheduledWeek());
    // Club 0 is already interested, so a club that was not asked before shows that the end of the
    // schedule is what prevents the transfer.
    EXPECT_EQ(gemsSpentOn(1), 0);
}

}  // namespace
}  // namespace pitchmoor
