/*
 * Walks through the career and world screens as a player would and checks each one on arrival and
 * on the way back. VisitAll runs the player, world and club groups, and each group is a row of
 * Visit calls that follow a path of taps to a named screen. Every Visit ends at a hub, so the next
 * path can begin with its own menu tap. The tests differ in the state of the career they walk
 * through: new, without a club, or two seasons old.
 */
#include <set>

#include "app/game_test.h"
#include "career/game_manager.h"
#include "driver/bot.h"
#include "ui/club/league_ranking.h"
#include "ui/club/shown_club.h"

namespace pitchmoor {
namespace {

/// Reaches the career and world screens by taps from the hubs.
class ScreenTourTest : public GameTest {
protected:
    ScreenTourTest() { StartCareer(); }

    /// Goes there by taps, and by Back all the way to the hub.
    void Visit(std::initializer_list<std::string_view> taps, std::string_view screen) {
        // Names the target screen in every failure below, since all the visits share these same
        // checks.
        SCOPED_TRACE(screen);
        Taps(taps);
        EXPECT_EQ(game->GetScreen(), screen);
        std::set<std::string> controls;
        for (const SeenWidget& seen : game->See()) {
            // Only tappable names must be unique, because a tap finds its target by name; plain
            // labels may repeat. The insert is skipped for a widget that cannot be tapped.
            EXPECT_TRUE(!seen.tappable || controls.insert(seen.name).second) << seen.name;
            // A brace left in a text means that a placeholder was never filled in.
            EXPECT_EQ(seen.text.find('{'), std::string::npos) << seen.text;
        }
        // Each step back is checked too, as a screen may draw well when entered but stay empty
        // when returned to.
        while (game->CanTap("back")) {
            game->Tap("back");
            EXPECT_GT(game->See().size(), 20u) << game->GetScreen() << " is blank";
        }
        EXPECT_TRUE(game->GetScreen().ends_with("Menu"));
    }

    void VisitAll() {
        VisitPlayerScreens();
        VisitWorldScreens();
        // The club paths need a club to show, so a career without one tours only the first two
        // groups.
        if (GameManager::Instance->HasClub()) VisitClubScreens();
    }

private:
    void VisitPlayerScreens() {
        Visit({"menu_player", "profile", "shirt_number", "numbers_close"}, "PlayerDetails");
        Visit({"menu_player", "stats"}, "PlayerStats");
        Visit({"menu_player", "relations"}, "Relationships");
        Visit({"menu_player", "trophies"}, "TrophyCabinet");
    }

    void VisitClubScreens() {
        const std::string myClub = fmt::format("club_{}", GetUsersClubId());
        Visit({"menu_club", "club_overview"}, "ClubOverview");
        Visit({"menu_club", "league_table"}, "ClubLeagueTable");
        Visit({"menu_club", "league_table", myClub, "calendar"}, "ClubCalendar");
        Visit({"menu_club", "contract"}, "MyContract");
    }

    void VisitWorldScreens() {
        const std::string league = FindLeagueOf(0)->GetTournamentId();
        Visit({"menu_world", "interested_clubs"}, "TransferInterestedClubs");
        Visit({"menu_world", "all_time"}, "GoatRankings");
        Visit({"menu_world", "club_rankings", "my_club"}, "ClubRankings");
        // The second tap on the toggle undoes the first, so later visits find the retirement
        // choice as it was.
        Visit({"menu_world", "national_team", "toggle_retirement", "toggle_retirement"}, "NationalTeam");
        Visit({"menu_world", "competitions", "nation_0", league, "club_0"}, "ClubOtherLeagues");
        Visit({"menu_world", "competitions", "nation_0", league, "club_0", "league_table"}, "ClubLeagueTable");
        Visit({"menu_world", "competitions", "international", "europe_champions"}, "InternationalCalendar");
        Visit({"menu_world", "competitions", "level_up"}, "TransferMenu");
    }
};

TEST_F(ScreenTourTest, ANewCareer) {
    VisitAll();
    Visit({"menu_world", "club_rankings", "rank_1", "continental"}, "InternationalCalendar");
}

TEST_F(ScreenTourTest, ACareerWithoutAClub) {
    GameManager::Instance->GetMyPlayer()->ChangeTeam(-1);
    VisitAll();
}

using LongScreenTourTest = ScreenTourTest;

TEST_F(LongScreenTourTest, ACareerSeasonsOld) {
    Bot bot(*game, /*playsMatches=*/false);
    bot.PlaySeasons(2);
    // The bot may stop anywhere once the seasons are over, while a visit needs a screen from which
    // the menus can be tapped.
    bot.PlayUntil([&] { return game->CanTap("advance"); });
    // Without this check, a player who had lost his club would have the club screens skipped and
    // the test would still pass.
    ASSERT_TRUE(GameManager::Instance->HasClub());
    VisitAll();
}

}  // namespace
}  // namespace pitchmoor
