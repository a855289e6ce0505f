/*
 * Takes a prolific scorer to the award ceremony twice, with a restart in the middle of the first,
 * to show that the trophy is kept while the ceremony is held again from its start.
 */
#include "app/game_test.h"
#include "career/game_manager.h"
#include "career/time_controller.h"
#include "driver/bot.h"
#include "world/people/person_database.h"

namespace pitchmoor {
namespace {

using AwardsTest = GameTest;

TEST_F(AwardsTest, ACeremonyStopsTheAdvanceAndItsTrophyOutlastsQuittingHalfway) {
    StartCareer();
    // A prolific scorer at a top club, ten days before the young player's award.
    Player& user = *GameManager::Instance->GetMyPlayer();
    const std::string name = user.GetFullName();
    user.ChangeTeam(PersonDatabase::Instance->GetPlayers().front()->GetCurrentClubID());
    GameManager::Instance->GetCurrentSeason().GetLeagueStats().SetGoal(90);
    TimeController::Instance->LoadData(1, 37, CalendarSlotType::Weekend);
    const auto playToCeremony = [&] {
        Bot(*game, /*playsMatches=*/false).PlayUntil([&] { return game->GetScreen() == "Ceremony"; });
    };

    playToCeremony();
    game->Wait(2);
    EXPECT_EQ(TimeController::Instance->GetCurrentTimePoint(), (TimePoint{38, CalendarSlotType::Midweek}));
    // Two seconds in, neither the winner nor the way on is shown, so the restart below falls
    // inside the ceremony.
    EXPECT_FALSE(game->Shows(name) || game->CanTap("continue"));

    Start();
    ContinueCareer(*game);
    Taps({"trophies"});
    // The cabinet holds the prize although the ceremony was not seen to its end.
    EXPECT_TRUE(game->Shows("Young Player of the Year"));

    playToCeremony();
    // Longer than the first wait, so that the winner has been revealed by now.
    game->Wait(8);
    EXPECT_EQ(game->TextOf("winner"), name);
    EXPECT_FALSE(game->Shows("%")) << "nobody votes for the top scorer";
    Taps({"continue"});
    playToCeremony();
    EXPECT_FALSE(game->Shows(name)) << "the last winner is gone";
}

}  // namespace
}  // namespace pitchmoor
