/*
 * Tests training from the rating tiers up to a whole session, working the screens by clicking
 * buttons by name as a user would. A click reports whether a usable button was found, so a refused
 * step shows as false. The outcome is then read from the user's speed, the wallet, the career and
 * the current screen.
 */
#include "career/misc_settings.h"
#include "career/time_controller.h"
#include "engine/canvas/button.h"
#include "engine/canvas/element.h"
#include "progression/training/button_select.h"
#include "progression/training/skill_list_view.h"
#include "progression/training/training_payment_option_object.h"
#include "shell/navigation.h"
#include "support/career_test.h"

namespace pitchmoor {
namespace {

class TrainingRulesTest : public CareerShellTest {
protected:
    /// False when no such button can be used.
    static bool Click(std::string_view name) {
        for (Button* button : Scene::FindAll<Button>()) {
            // An unusable button is passed over without ending the search, so it cannot hide a
            // usable one of the same name.
            if (button->GetNode().GetName() != name || !button->IsInteractable()) continue;
            button->Click();
            return true;
        }
        return false;
    }
    static int Speed() { return User().GetPlayerStats().GetStatValue(PlayerStatType::Speed); }
};

TEST(RatingTier, ChangesAtSixtyEightyAndNinety) {
    // The rows stand in pairs on either side of a threshold, so a limit that is off by one fails.
    const std::pair<int, std::string_view> cases[] = {{59, "rating_bronze"}, {60, "rating_silver"},
                                                      {79, "rating_silver"}, {80, "rating_gold"},
                                                      {89, "rating_gold"},   {90, "rating_elite"}};
    for (const auto& [rating, term] : cases) EXPECT_EQ(SkillListView::GetRatingTerm(rating), term);
}

TEST_F(TrainingRulesTest, AQuantityStopsAtTheStepThatReachesTheMaximum) {
    auto& option = Spawn<TrainingPaymentOptionObject>("pay");
    int changes = 0;
    option.Configure(BalanceType::Gem, 88, /*baseCost=*/0, 5, [&](auto&, bool) { ++changes; });
    option.ConfigureQuantityButtons();

    EXPECT_FALSE(Click("pay_fewer"));
    // Five clicks are tried but just two changes arrive. The increase ends at 11, which takes 88
    // to 99; a third full step of 5 would have made it 15 and passed the maximum. The cost ends at
    // 3 although the base cost is 0.
    for (int tries = 0; tries < 5; ++tries) Click("pay_more");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(option.GetCost(), 3);
    EXPECT_EQ(option.GetRatingIncrease(), 11);
}

TEST_F(TrainingRulesTest, TheOlderPanelTrainsFreeOnceAWeekAndStopsAtGemsThatAreLacking) {
    StartCareer();
    Node& screen = *Navigation::Instance->GetScreen(CanvasKey::PlayerTraining);
    screen.Add<SkillListView>();
    Embed<ButtonSelect>().Into(screen);
    Navigation::Instance->OpenMenu(CanvasKey::PlayerTraining);
    Step();
    // The clicks must come in this order, and the first one that fails ends the chain. False
    // therefore means that some step was refused, without telling which.
    const auto train = [&](std::string_view option) {
        return Click("train_speed") && Click(option) && Click("session_confirm");
    };

    TimeController::OnAdvance.Raise(1, 2, false);
    EXPECT_TRUE(train("training_with_club"));
    EXPECT_FALSE(train("training_with_club"));

    // Sets the balance to exactly the price at 51, the speed after the club session, so that one
    // coach session leaves 0 and a second cannot be paid for.
    Wallet().AddToSalaryBalance(MiscSettings::Instance->GetSalaryCost(51) - Money());
    EXPECT_TRUE(train("training_with_coach"));
    EXPECT_FALSE(train("training_with_coach"));
    EXPECT_EQ(Money(), 0);

    EXPECT_TRUE(Wallet().AddToInstallationGems(-Gems()));
    // True here means only that the confirm button could be clicked. That the session was refused
    // shows in the store opening and in speed staying at 52.
    EXPECT_TRUE(train("training_at_camp"));
    EXPECT_EQ(CurrentScreen(), "StoreMenu");
    EXPECT_EQ(Speed(), 52);
    EXPECT_EQ(Career().GetSkillsTrainedAmount(), 2);
}

}  // namespace
}  // namespace pitchmoor
