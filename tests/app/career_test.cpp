/*
 * Lets a bot live through careers with simulated matches and checks what must survive or vanish at
 * the turning points: quitting, a transfer and retirement. The app tests compare the career's
 * state before and after such a point. The retirement reward is tested apart from them, as a plain
 * function of a career record, without a running game.
 */
#include "app/game_test.h"
#include "career/game_manager.h"
#include "career/misc_settings.h"
#include "career/time_controller.h"
#include "driver/bot.h"
#include "driver/commands.h"
#include "engine/io/files.h"
#include "ui/player/retirement_view.h"

namespace pitchmoor {
namespace {

class LivedCareerTest : public GameTest {
protected:
    static GameManager& Career() { return *GameManager::Instance; }
    Bot::Report Simulate(int seasons) { return Bot(*game, /*playsMatches=*/false).PlaySeasons(seasons); }
};

TEST_F(LivedCareerTest, TwoSeasonsAreStillThereAfterQuittingAndContinuing) {
    Start();
    CreateCareer(*game);
    EXPECT_EQ(Simulate(2).seasons, 2);
    // The state is taken as text, so a single comparison covers whatever the command prints; games
    // and contract are compared on their own as well.
    const std::string state = RunCommand(*game, "state");
    const int games = Career().GetRecord().GetTotalGames();
    const Contract contract = Career().GetContract();
    EXPECT_GT(games, 40);

    Start();
    ContinueCareer(*game);
    EXPECT_EQ(RunCommand(*game, "state"), state);
    EXPECT_EQ(Career().GetRecord().GetTotalGames(), games);
    EXPECT_EQ(Career().GetContract(), contract);

    // A restored career must also be playable: this ends once a further game has been counted.
    Bot(*game, /*playsMatches=*/false).PlayUntil([&] { return Career().GetRecord().GetTotalGames() > games; });
}

TEST_F(LivedCareerTest, AnInterestBecomesAnOfferASignatureAndADebut) {
    StartCareer();
    const int oldClub = Career().GetMyPlayer()->GetCurrentClubID();
    const int newClub = oldClub + 1;
    // The interest is forced, so the test does not hang on whether the club would want the player.
    ASSERT_TRUE(Career().AddClubToInterestedClubs(newClub, /*force=*/true));
    const std::string viewOffer = fmt::format("view_offer_{}", newClub);
    Taps({"menu_world", "interested_clubs", viewOffer, "accept"});
    game->WaitUntil([&] { return game->GetScreen() == "PlayerMenu"; }, 10);
    // Accepting uses the interest up, though the move itself may come later.
    EXPECT_FALSE(Career().GetInterestedClubs().Contains(newClub));

    Bot(*game, /*playsMatches=*/false).PlayUntil([&] {
        // The season limit ends the wait if the move or the debut does not come, so a missing
        // transfer shows as a failed expectation below.
        return TimeController::Instance->GetSeason() > 2 ||
               (Career().GetMyPlayer()->GetCurrentClubID() != oldClub &&
                Career().GetCurrentSeason().GetTotalSeasonStats(false).GetGamesPlayed() > 0);
    });
    EXPECT_EQ(Career().GetMyPlayer()->GetCurrentClubID(), newClub);
}

// The rows fit 10 points for an honour and 1 for a goal or an assist, with 4 points to the gem.
// The first has 4 honours, 150 goals and 60 assists: 250 points, doubled to 500, make 125 gems.
// Rounding before doubling would give 124.
TEST(RetirementReward, CountsHonoursGoalsAndAssistsAndDoublesFromATenthOfTheRatingsOn) {
    struct Career {
        int leagueTitles, cups, internationals, prizes, goals, assists;
        float ratingSum;
        int gems;
    };
    const Career careers[] = {
        {2, 1, 0, 1, 150, 60, 700, 125},    // 250 points, doubled
        {0, 0, 0, 0, 10, 6, 9.9f, 4},       // 16 points, not yet doubled
        {0, 0, 0, 0, 10, 6, 10, 8},         // doubled from a rating sum of 10
        {0, 0, 1, 0, 3, 0, 10, 6},          // an international trophy is an honour too
        {0, 0, 0, 0, 0, 0, 50, 0},          // nothing to show
        {9, 4, 2, 3, 700, 300, 4000, 400},  // capped
    };
    for (const Career& c : careers) {
        PlayerSeason season;
        season.GetLeagueStats() = Statistics(/*games=*/30, c.goals, c.assists, c.ratingSum);
        for (int title = 0; title < c.leagueTitles; ++title) season.AddLeagueTitle();
        for (int cup = 0; cup < c.cups; ++cup) season.AddCupTitle();
        for (int trophy = 0; trophy < c.internationals; ++trophy) season.AddInternationalTrophy();
        CareerRecord record{._seasons = {season}};
        for (int prize = 0; prize < c.prizes; ++prize) {
            // The three leading numbers choose the constructor that takes a season, so no career
            // is looked up here.
            record._wonTrophies.emplace_back(1, 0, 1, CompetitionType::League, InternationalCompetition::None,
                                             PersonalPrize::GoldenBoot);
        }
        EXPECT_EQ(GetRetirementReward(record), c.gems) << c.goals << " goals, rating sum " << c.ratingSum;
    }
}

TEST_F(LivedCareerTest, RetiringPaysTheRewardAndTheNextCareerStartsClean) {
    Start();
    // The new player is 17, so this brings retirement on without simulating a long career.
    MiscSettings::Instance->RetirementAge = 17;
    CreateCareer(*game);
    Bot(*game, /*playsMatches=*/false).PlayUntil([&] {
        return game->GetScreen() == "Retirement" && game->CanTap("retire");
    });
    // Captaincy and injury are set as marks that the next career must not inherit.
    Career().MakeCaptain();
    Career().SetInjury(5);
    // Worked out before the tap, because the reward's text goes away with its screen.
    const int gems = Career().GetBalance().GetBalance(BalanceType::Gem) + std::stoi(game->TextOf("reward"));
    Taps({"retire"});
    game->Wait(2);
    EXPECT_EQ(game->GetScreen(), "CreatePlayer");
    // The finished career must not be left to continue, and the form below must not keep its name.
    EXPECT_FALSE(Files::Exists("career0.pm"));
    game->TapWhenReady("first_name");
    EXPECT_EQ(game->TextOf("first_name"), "");

    CreateCareer(*game);
    // Gems are the one thing carried over, the reward included.
    EXPECT_EQ(Career().GetBalance().GetBalance(BalanceType::Gem), gems);
    EXPECT_EQ(TimeController::Instance->GetSeason(), 1);
    EXPECT_EQ(Career().GetMyPlayer()->GetAge(), 17);
    EXPECT_EQ(Career().GetRecord().GetTotalGames(), 0);
    EXPECT_FALSE(Career().GetCaptaincyStatus());
    EXPECT_EQ(Career().GetInjuryStatus(), 0);
    EXPECT_TRUE(Career().GetTrophyCabinet().empty());
    EXPECT_TRUE(game->CanTap("menu_club"));
}

}  // namespace
}  // namespace pitchmoor
