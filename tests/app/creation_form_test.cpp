/*
 * Fills in the creation form that takes the whole player on one screen and checks when it may be
 * submitted and what it costs. The fixture turns the stepwise flow off in the remote configuration
 * before the game starts. Gems are topped up to exact amounts, so that prices can be checked to
 * the last one.
 */
#include <fstream>

#include "app/game_test.h"
#include "career/game_manager.h"
#include "career/transfers/contract_offer.h"
#include "competitions/runtime_clubs.h"
#include "shell/navigation.h"
#include "world/club.h"
#include "world/reference/nation_definition.h"

namespace pitchmoor {
namespace {

class CreationFormTest : public GameTest {
protected:
    CreationFormTest() {
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before the start.
        std::ofstream(options.dataFolder + "/remote_config.json") << R"({"newplayercreationflow": false})";
        Start();
    }

    void EnterName() {
        Taps({"first_name"});
        // The leading space is deliberate; the form keeps it in the stored name.
        game->Type(" Ada");
        game->Key("Tab");
        game->Type("Stone");
    }
    static Balance& Wallet() { return GameManager::Instance->GetBalance(); }
    static int Gems() { return Wallet().GetBalance(BalanceType::Gem); }
};

TEST_F(CreationFormTest, TheFreeChoicesStartACareerAndTheFormIsBlankAfterwards) {
    Taps({"first_name"});
    EXPECT_FALSE(game->CanTap("start_career"));
    EXPECT_FALSE(game->CanTap("club"));
    const int gems = Gems();
    CreateCareer(*game);
    EXPECT_EQ(Gems(), gems);
    const int nationality = GameManager::Instance->GetMyPlayer()->GetNationalityID();
    EXPECT_EQ(RuntimeClubs::GetNationDefinitionById(nationality)->GetNationName(), "United States") << "the device's";

    Navigation::Instance->OpenMenu(CanvasKey::CreatePlayer);
    EXPECT_EQ(game->TextOf("first_name"), "");
    EXPECT_FALSE(game->CanTap("start_career"));
}

TEST_F(CreationFormTest, RatingAndClubAreChargedOnlyForACareerThatBegins) {
    EnterName();
    EXPECT_TRUE(Wallet().AddToInstallationGems(1000 - Gems()));
    Taps({"country", "country_1", "club", "club_1", "rating_down", "rating_up", "rating_up"});

    // Without the contract offers the creation fails. They are put back before the second attempt,
    // which must find the gems untouched.
    ContractOffers* offers = std::exchange(ContractOffers::Instance, nullptr);
    game->Tap("start_career");
    ContractOffers::Instance = offers;
    EXPECT_EQ(std::exchange(errors, {}).size(), 1);
    EXPECT_EQ(Gems(), 1000);

    const std::string chosenClub = game->TextOf("club");
    game->Tap("start_career");
    const Player& user = *GameManager::Instance->GetMyPlayer();
    const auto club = user.GetCurrentClub();
    EXPECT_EQ(chosenClub, fmt::format("{} ({} OVR)", club->GetClubName(), club->GetRating()));
    // Two rating steps cost 12 each, as the tap down from the lowest rating has no effect. A club
    // costs 2 for each point above 42: one rated 52 leaves 1000 - 24 - 20 = 956.
    EXPECT_EQ(Gems(), 1000 - 2 * 12 - (club->GetRating() - 42) * 2);
    EXPECT_EQ(user.GetFirstName(), " Ada");
}

TEST_F(CreationFormTest, StartWaitsForTheGemsAndTheRatingStopsAtNinety) {
    // Another country drops the chosen club, and its price with it.
    Taps({"country", "country_1", "club", "club_1", "country", "country_2"});
    EXPECT_EQ(game->TextOf("club"), "Random");
    // More taps than there are steps: 50 steps at 12 gems make the 600.
    for (int i = 0; i < 55; ++i) game->Tap("rating_up");
    EXPECT_TRUE(game->Shows("600"));
    EnterName();

    // One gem short of the price, to find the exact point at which the start opens.
    EXPECT_TRUE(Wallet().AddToInstallationGems(599 - Gems()));
    EXPECT_FALSE(game->CanTap("start_career"));
    EXPECT_TRUE(Wallet().AddToInstallationGems(1));
    EXPECT_TRUE(game->CanTap("start_career"));
}

}  // namespace
}  // namespace pitchmoor
