/*
 * Goes through the stepwise creation of a player: name, nation, club, style and rating. The
 * fixture starts the game, and a helper taps its way to the style step, from which the tests raise
 * the rating or finish. Other tests call the star, role and club proposal functions directly. The
 * last one covers a damaged save.
 */
#include <filesystem>

#include "app/game_test.h"
#include "career/game_manager.h"
#include "driver/bot.h"
#include "engine/core/scene.h"
#include "engine/io/files.h"
#include "ui/creation/club_proposals.h"
#include "ui/creation/create_player_flow.h"
#include "ui/creation/nation_picker.h"

namespace pitchmoor {
namespace {

class CreationTest : public GameTest {
protected:
    CreationTest() { Start(); }

    void ReachStyleStep(const std::string& firstName = "Ada", const std::string& lastName = "Stone") {
        Taps({"first_name"});
        game->Type(firstName);
        game->Key("Tab");
        game->Type(lastName);
        // Ends with a style chosen but not confirmed, so a test can still change the rating before
        // it continues.
        Taps({"continue", "continue", "club_1", "continue", "playerstyle_speedster"});
    }
    void RaiseRating(int points) {
        while (points-- > 0) game->Tap("rating_up");
    }
    static int Gems() { return GameManager::Instance->GetBalance().GetBalance(BalanceType::Gem); }
};

TEST_F(CreationTest, ABlankNameDoesNotPassAndAnyOtherIsShownAsTyped) {
    Taps({"first_name"});
    game->Type("   ");
    EXPECT_FALSE(game->CanTap("continue"));

    // Markup and a placeholder in the name must come out as plain text. The blank after "Jo" is
    // dropped: with the separator it would make two.
    ReachStyleStep("<b>Jo ", "{CLUB}");
    Taps({"continue", "menu_player"});
    EXPECT_EQ(GameManager::Instance->GetMyPlayer()->GetFullName(), "<b>Jo {CLUB}");
    EXPECT_TRUE(game->Shows("<b>Jo {CLUB}"));
}

TEST_F(CreationTest, ANameHoldsOnlyWhatCanBeDrawnAndSaysWhenItIsAtItsLongest) {
    Taps({"first_name"});
    // The emoji is left out while the accented letter stays.
    game->Type("Zoë😀");
    EXPECT_FALSE(game->Shows("Limit reached"));
    game->Key("Tab");
    // Of these 24 letters the first 18 are kept.
    game->Type("Wolfeschlegelsteinhausen");
    EXPECT_TRUE(game->Shows("Limit reached"));

    Taps({"continue", "continue", "club_1", "continue", "playerstyle_speedster", "continue"});
    EXPECT_EQ(GameManager::Instance->GetMyPlayer()->GetFullName(), "Zoë Wolfeschlegelstein");
}

TEST_F(CreationTest, ARatingBeyondTheGemsFallsBackToWhatTheyBuy) {
    ReachStyleStep();
    // Seven steps at 10 gems cost 70, which is 20 more than the 50 in hand. Reverting keeps the 5
    // steps that 50 gems pay for.
    RaiseRating(7);
    Taps({"continue"});
    EXPECT_TRUE(game->Shows("You need 20 more"));
    EXPECT_EQ(Gems(), 50);

    Taps({"shortfall_revert", "continue"});
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(GameManager::Instance->GetMyPlayer()->GetPlayerStats().GetStatValue(PlayerStatType::Dribbling), 45);
}

TEST_F(CreationTest, AFailedCreationReturnsTheGemsAndCanBeTriedAgain) {
    ReachStyleStep();
    RaiseRating(3);
    const NationDefinitionSO nowhere{._nationId = 9999};
    const ClubDefinitionSO stray{._nation = &nowhere};
    // Swaps in a club of an unknown nation to make the creation fail. Both definitions are locals,
    // so the flow must get its own club back before they go out of scope.
    const auto* chosen = std::exchange(Scene::Find<CreatePlayerFlow>()->StartingClub, &stray);
    Taps({"continue"});
    EXPECT_EQ(std::exchange(errors, {}).size(), 1u);
    // The three steps cost 30, yet nothing may be missing after the failure; the 20 below show
    // that the retry is charged once.
    EXPECT_EQ(Gems(), 50);

    Scene::Find<CreatePlayerFlow>()->StartingClub = chosen;
    Taps({"continue"});
    EXPECT_EQ(Gems(), 20);
    EXPECT_EQ(GameManager::Instance->GetMyPlayer()->GetCurrentClubID(), chosen->GetClubId());
}

TEST_F(CreationTest, ThePlayerComesFromTheDevicesRegionElseFromHomeOfItsLanguage) {
    // A region decides over the language, so nl_BE gives Belgium; plain nl has none and gives the
    // Netherlands.
    const std::pair<const char*, const char*> cases[] = {
        {"pt_BR", "Brazil"},  {"pt_PT", "Portugal"}, {"nl_BE", "Belgium"},
        {"en_GB", "England"}, {"es", "Spain"},       {"nl", "Netherlands"},
    };
    for (const auto& [locale, nation] : cases) {
        // The locale is set before a fresh start, so that the start picks it up.
        options.locale = locale;
        Start();
        CreateCareer(*game);
        const Player& player = *GameManager::Instance->GetMyPlayer();
        EXPECT_EQ(RuntimeClubs::GetNationDefinitionById(player.GetNationalityID())->GetNationName(), nation) << locale;
        EXPECT_EQ(RuntimeClubs::GetClubDefinitionById(player.GetCurrentClubID())->GetNation()->GetNationName(), nation)
            << locale;
        Quit();
        // Clears the career just made, so the next locale begins without a save. The game has quit
        // by then and no longer uses the folder.
        std::filesystem::remove_all(options.dataFolder);
        std::filesystem::create_directories(options.dataFolder);
    }
}

TEST(ClubChoiceTest, StarsRoundHalfToEvenAndTheRoleFollowsTheGapInRating) {
    // The counts fit (rating - 40) / 10, rounded half to even and held within 1 and 5: 65 gives
    // 2.5 and so 2, 75 gives 3.5 and so 4.
    const std::pair<int, int> stars[] = {{30, 1}, {44, 1}, {55, 2}, {65, 2}, {70, 3},
                                         {75, 4}, {85, 4}, {95, 5}, {99, 5}};
    for (const auto& [rating, count] : stars) EXPECT_EQ(GetStarCount(rating), count) << rating;

    using enum CreatePlayerSquadRole;
    // For a player rated 40 the roles change just after a gap of -5, 5, 15 and 25, so each border
    // is tested from both sides.
    const std::pair<int, CreatePlayerSquadRole> roles[] = {{35, StarPlayer}, {36, Starter},  {45, Starter},
                                                           {46, Rotation},   {55, Rotation}, {56, Backup},
                                                           {65, Backup},     {66, Prospect}};
    for (const auto& [clubRating, role] : roles) EXPECT_EQ(GetSquadRole(40, clubRating), role) << clubRating;
}

TEST_F(CreationTest, EveryCountryProposesAClubOfItsLowestLeagueOneBetweenAndItsBest) {
    const TournamentDatabaseSO& world = *RuntimeClubs::GetTournamentDatabase();
    ASSERT_GE(GetStartingCountries().size(), 12u);
    for (const NationDefinitionSO* country : GetStartingCountries()) {
        const ClubList clubs = ProposeClubs(world, *country);
        const LeagueList leagues = world.GetLeagueTournamentsForNation(country);
        ASSERT_EQ(clubs.size(), 3u);
        // The leagues are ordered from the top down, which makes the last one the lowest.
        EXPECT_EQ(world.GetLeagueForClub(clubs[0]), leagues.back());
        EXPECT_GT(clubs[1]->GetRating(), clubs[0]->GetRating());
        EXPECT_LT(clubs[1]->GetRating(), clubs[2]->GetRating());
        EXPECT_EQ(clubs[2]->GetRating(), leagues.front()->GetClubs().front()->GetRating());
    }
}

TEST_F(CreationTest, ADamagedSaveStaysOnTheTitleAndIsOnlyReplacedAfterAsking) {
    StartCareer();
    game->Wait(1);
    Files::Replace("career0.pm", "not a career");

    Start();
    // The driver gives up because the career does not open; the player stays on the title with a
    // message.
    EXPECT_THROW(ContinueCareer(*game), DriverError);
    EXPECT_EQ(game->GetScreen(), "MAIN_MENU");
    EXPECT_NE(game->TextOf("toast"), "");
    errors.clear();

    Taps({"new_career", "replace_cancel"});
    EXPECT_EQ(game->GetScreen(), "MAIN_MENU");
    Taps({"new_career", "replace_confirm"});
    EXPECT_EQ(game->GetScreen(), "CreatePlayer");
    // Even after confirming, the old file stays as it is while the new player is still being made.
    EXPECT_EQ(Files::Read("career0.pm"), "not a career");
}

}  // namespace
}  // namespace pitchmoor
