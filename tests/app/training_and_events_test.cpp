/*
 * Trains attributes and swipes event cards through the real screens, then checks attributes, money
 * and gems. The fixture starts a career in its constructor, and its helpers go through the current
 * GameManager on each call, so they still hold after a restart. The training tests first bring the
 * wallet to an exact edge, then tap and compare what is left.
 */
#include "app/game_test.h"
#include "career/game_manager.h"
#include "career/misc_settings.h"
#include "driver/bot.h"
#include "engine/core/scene.h"
#include "progression/events/event_card_manager.h"
#include "support/recorded_events.h"

namespace pitchmoor {
namespace {

class DevelopmentTest : public GameTest {
protected:
    DevelopmentTest() { StartCareer(); }

    static Balance& Wallet() { return GameManager::Instance->GetBalance(); }
    // Returns a reference, so assigning to Stats() replaces the player's attributes in place.
    static PlayerStats& Stats() { return GameManager::Instance->GetMyPlayer()->GetPlayerStats(); }
    static int Speed() { return Stats().GetStatValue(PlayerStatType::Speed); }
    static int Gems() { return Wallet().GetBalance(BalanceType::Gem); }
    // Adds only the difference: with 300 held and 120 wanted it adds -180.
    static void SetMoney(int money) { Wallet().AddToSalaryBalance(money - Wallet().GetBalance(BalanceType::Money)); }
};

TEST_F(DevelopmentTest, AnAttributeIsTrainedWithMoneyAndWithGemsAndStaysTrained) {
    const int start = Speed();
    // Both prices depend on the level, so they are read before any training raises it.
    const int price = MiscSettings::Instance->GetSalaryCost(start);
    const int gemsLeft = Gems() - MiscSettings::Instance->GetGemCost(start);

    // One short of the price: paying with money is refused while gems still work.
    SetMoney(price - 1);
    Taps({"training", "train_speed"});
    game->Wait(1);
    EXPECT_FALSE(game->CanTap("training_confirm"));
    EXPECT_FALSE(game->Shows("Weekly session")) << "the older panel stays off";
    Taps({"pay_gems", "training_confirm"});
    EXPECT_EQ(Speed(), start + 5);
    EXPECT_TRUE(game->Shows(std::to_string(start + 5)));

    const int nextPrice = MiscSettings::Instance->GetSalaryCost(start + 5);
    // The seven left over show later that exactly the price was taken.
    SetMoney(nextPrice + 7);
    Taps({"train_speed", "training_confirm"});
    // The panel opens on money again after the gem session. The recorded level is the one before
    // this session, start + 5, not the one reached.
    EXPECT_EQ(
        RecordedEvents().back().at("parameters"),
        Json(
            {{"skill", "Speed"}, {"payment_type", "Money"}, {"training_cost", nextPrice}, {"skill_level", start + 5}}));

    // Restarts the game and continues from the save, so the values below must have been stored.
    Start();
    ContinueCareer(*game);
    EXPECT_EQ(Speed(), start + 6);
    EXPECT_EQ(Wallet().GetBalance(BalanceType::Money), 7);
    EXPECT_EQ(Gems(), gemsLeft);
    EXPECT_EQ(GameManager::Instance->GetSkillsTrainedAmount(), 2);
}

TEST_F(DevelopmentTest, TrainingEndsAtTheMaximumAndLackingGemsLeadToTheStore) {
    Stats() = PlayerStats(97);
    // Leaves gems for exactly one session, which lifts 97 only to the cap of 99 instead of by the
    // usual 5.
    EXPECT_TRUE(Wallet().AddToInstallationGems(MiscSettings::Instance->GetGemCost(97) - Gems()));
    Taps({"training", "train_speed", "pay_gems", "training_confirm", "train_speed", "pay_gems"});
    EXPECT_EQ(Speed(), 99);
    EXPECT_EQ(Gems(), 0);
    EXPECT_TRUE(game->Shows("99 > 99"));
    EXPECT_FALSE(game->CanTap("training_confirm"));

    Taps({"training_close", "train_curve", "pay_gems", "training_confirm"});
    EXPECT_EQ(game->GetScreen(), "StoreMenu");
    EXPECT_TRUE(game->WaitUntil([&] { return game->Shows("enough gems"); }, 15));
    EXPECT_EQ(Stats().GetStatValue(PlayerStatType::Curve), 97);
}

TEST_F(DevelopmentTest, ACardIsSwipedEachWayOnceItHasLandedAndCountsOnce) {
    RandomEvent card = EventDeck::FromAssets()._rateGameEvent;
    // The two sides differ in size and sign, so the result tells which side counted, and whether
    // both did.
    card.LeftEffects._effects = {{EffectCategory::Stat, -1, PlayerStatType::Speed}};
    card.RightEffects._effects = {{EffectCategory::Stat, 3, PlayerStatType::Speed}};

    for (const bool left : {true, false}) {
        const int before = Speed();
        Scene::Find<EventCardManager>()->DisplayEvent(card);
        game->Wait(0.4);
        // Comes 0.4 seconds after the card appears, while it still wobbles, and must be ignored.
        SwipeCard(*game, left);
        ASSERT_TRUE(game->WaitUntil([&] { return game->CanTap("event_card"); }, 2));
        EXPECT_FALSE(game->CanTap("advance"));
        // A drag of 110 to either side is too short to decide.
        game->Drag({540, 960}, {left ? 430 : 650, 960});
        game->Wait(0.5);
        EXPECT_EQ(Speed(), before) << "neither a swipe during the wobble nor a short one decides";

        SwipeCard(*game, left);
        // The opposite swipe comes after the decision. If it counted too, the left round would end
        // at +2 instead of -1.
        SwipeCard(*game, !left);
        EXPECT_EQ(Speed(), before + (left ? -1 : 3));
        EXPECT_TRUE(game->CanTap("advance"));
    }
}

}  // namespace
}  // namespace pitchmoor
