/*
 * Boots a whole game and checks how the wallet, prices, link rewards and energy behave across
 * changes, restarts and time away. Each test puts settings, stored preferences or launch options
 * in place, boots, acts through the managers and events, and reads back balances, warnings and
 * planned notifications. Settings are filled in before the boot, because the running game is what
 * gets measured. Stored values outlive a reboot, which is how the grants that come once are told
 * from those that repeat.
 */
#include <limits>

#include <gmock/gmock.h>

#include "engine/io/preferences.h"
#include "engine/platform/application.h"
#include "engine/text/dates.h"
#include "services/notifications/local_notifications.h"
#include "support/career_test.h"
#include "support/recorded_events.h"

namespace pitchmoor {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// The price is overwritten but the minutes are summed, so a reward of 30 minutes granted twice
// would show as 60.
struct Economy : Component, IGemShortageListener, IAdFreeTime {
    using Component::Component;
    void SetNextDesiredGemCost(int cost) override { wantedGems = cost; }
    void SetAdFreeMinutes(int minutes) override { adFreeMinutes += minutes; }

    int wantedGems = 0;
    int adFreeMinutes = 0;
};

using WalletTest = CareerTest;

TEST_F(WalletTest, StarterGemsComeOnceAndOnlyWithoutASave) {
    Boot();
    Reboot();
    EXPECT_EQ(Gems(), 50);

    StartCareer();
    // The save has to exist when the preferences are wiped, and one boot has to follow while it
    // still does. Without that boot, having neither save nor preferences would look like a first
    // start, which pays 50.
    Saves().SaveData(false);
    Preferences::DeleteAll();
    Reboot();
    Saves().DeleteSaveGame();
    Reboot();
    EXPECT_EQ(Gems(), 0);
}

TEST_F(WalletTest, SomeOperationsHeedTheSignAndNoneStopsAtZero) {
    Boot();
    // Declared before the listener so that it outlives it; the callback writes here by reference.
    std::vector<std::pair<int, int>> changes;
    const auto listener =
        Balance::OnBalanceChanged.Subscribe([&](int from, int to, BalanceType) { changes.emplace_back(from, to); });
    EXPECT_TRUE(Wallet().MakePurchase(BalanceType::Gem, -60));
    EXPECT_TRUE(Wallet().MakeGemPurchase(-30));
    Wallet().AddToBalance(BalanceType::Money, -7);
    Wallet().AddToSalaryBalance(-100);
    EXPECT_TRUE(Wallet().MakePurchase(BalanceType::Experience, 1));
    // A gem purchase of -60 costs 60, but MakeGemPurchase(-30) gives 30 back. Adding -7 money adds
    // 7, while a salary of -100 is deducted, 7 to -93. The experience purchase succeeds without a
    // change being raised.
    EXPECT_THAT(changes, ElementsAre(std::pair(50, -10), std::pair(-10, 20), std::pair(0, 7), std::pair(7, -93)));
    EXPECT_EQ(Wallet().GetTotalEarnedSalary(), -100);
    // Those gems go with the career, which keeps them as it is saved.
    EXPECT_EQ(Preferences::GetInt(Balance::kGemsKey), 50);
    EXPECT_THAT(RecordedEventNames(), testing::Contains("money_earned"));
}

TEST_F(WalletTest, SumsSaturate) {
    Boot();
    constexpr int kMost = std::numeric_limits<int>::max();
    for (int twice = 0; twice < 2; ++twice) Wallet().AddToSalaryBalance(kMost);
    // The magnitude of the lowest int is one above kMost, so dropping its sign has to saturate as
    // well as the sum.
    Wallet().AddToBalance(BalanceType::Gem, std::numeric_limits<int>::min());
    EXPECT_THAT((std::array{Money(), Gems(), Wallet().GetTotalEarnedSalary()}), testing::Each(kMost));
}

TEST_F(WalletTest, AShortageReportsTheWholePrice) {
    Boot();
    auto& economy = Spawn<Economy>();
    EXPECT_TRUE(Wallet().CheckGemBalance(50));
    EXPECT_EQ(economy.wantedGems, 0);
    // Holding exactly the price is enough. At 51 the listener hears the full 51, not the one gem
    // that is missing.
    EXPECT_FALSE(Wallet().CheckGemBalance(-51));
    EXPECT_EQ(economy.wantedGems, 51);
}

TEST_F(WalletTest, PricesFollowTheirCurvesWithinLimits) {
    settings.misc._alternateStatSalaryCostCurve = {{0, 0}, {1, 2}};
    settings.misc._statGemCostCurve = {{0, 0}, {1, 20000}};
    Boot();
    const MiscSettings& prices = *MiscSettings::Instance;
    // A curve value of zero still costs 100 money or 1 gem, and a gem curve that reaches 20000
    // stops at 9999.
    EXPECT_THAT((std::array{prices.GetSalaryCost(0), prices.GetSalaryCost(99)}), ElementsAre(100, 4000));
    EXPECT_THAT((std::array{prices.GetGemCost(0), prices.GetGemCost(99)}), ElementsAre(1, 9999));
    for (const auto& [difference, gems] : {std::pair{-5, 20}, {15, 40}, {30, 85}, {70, 150}}) {
        EXPECT_EQ(prices.GetForceTransferGemCost(difference), gems);
    }
}

class LinkTest : public CareerTest {
protected:
    LinkTest() {
        settings.linkRewards = {{"gems", {BenefitType::Gems, 100}},
                                {"adfree", {BenefitType::Pro, 30}},
                                {"pass", {BenefitType::SeasonPass, 5}}};
    }
};

TEST_F(LinkTest, GrantsOnlyWhatWasAuthored) {
    Boot();
    auto& economy = Spawn<Economy>();
    // For each key the first usable amount counts: gems=0 is passed over, 7 is paid and 9 is not.
    // Amounts above the authored 100, negative, overflowing or not a number grant nothing. Text
    // after # is ignored, and opening the first link again pays nothing.
    const std::pair<std::string, int> cases[] = {
        {"pitchmoor://open??gems=100&&adfree=30#gems=1", 100},
        {"pitchmoor://open??gems=100&&adfree=30#gems=1", 0},
        {"https://a.test/?gems=0&gems=7&gems=9", 7},
        {"https://a.test/?gems=101&gems=-5&gems=x&gems=99999999999&gems=1=2&Gems=5&pass=1", 0},
        {"https://a.test/#?gems=5", 0},
        {"no address?gems=5", 0},
        {"", 0},
    };
    for (const auto& [link, granted] : cases) {
        const int before = Gems();
        Application::OnLinkOpened.Raise(link);
        EXPECT_EQ(Gems() - before, granted) << link;
    }
    EXPECT_EQ(economy.adFreeMinutes, 30);
    EXPECT_THAT(warnings, testing::Contains("Reward key 'Gems' not found in dictionary."));
}

TEST_F(LinkTest, ALaunchLinkIsAddedToTheLoadedWalletOnce) {
    // The link is still present at the second start, yet the balance stays at 50 starter gems plus
    // 25.
    options.launchLink = "pitchmoor://open?gems=25";
    for (int start = 0; start < 2; ++start) {
        Reboot();
        EXPECT_EQ(Gems(), 75);
    }
}

class EnergyTest : public CareerTest {
protected:
    static EnergyManager& Energy() { return *EnergyManager::Instance; }
    static const auto& Planned() { return Scene::Find<LocalNotifications>()->GetPlanned(); }
};

TEST_F(EnergyTest, IsUnlimitedAsShipped) {
    Boot();
    EXPECT_TRUE(Energy().UseEnergy(20));
    Step();
    EXPECT_EQ(Energy().GetCurrentEnergy(), 25);
    EXPECT_EQ(Energy().GetDisplay().energyText, "∞");
    EXPECT_FALSE(Energy().GetDisplay().showGetMoreButton);
    EXPECT_TRUE(Planned().empty());
}

TEST_F(EnergyTest, LimitedEnergyRegeneratesWhileAwayAndWhilePlaying) {
    settings.energy._unlimited = false;
    Preferences::SetInt("CurrentEnergy", 15);
    // A point returns every ten minutes: 39:58 away restores three, 15 to 18, and leaves about two
    // seconds to the next. The seven still missing put the notification at 7 * 10 minutes, without
    // credit for the time already waited.
    Preferences::SetString("LastRegenTime", FormatDateTime(Clock::LocalNow() - 39min - 58s));
    Boot();
    EXPECT_EQ(Energy().GetDisplay().energyText, "18 / 25");
    EXPECT_EQ(Energy().GetDisplay().timerText, "+1 in 00:01");
    ASSERT_EQ(Planned().size(), 1u);
    EXPECT_EQ(Planned().begin()->second.fireTime, Clock::LocalNow() + 70min);

    RunFor(2.5f);
    EXPECT_EQ(Energy().GetCurrentEnergy(), 19);
    EXPECT_FALSE(Energy().UseEnergy(20));
    // The surplus is cut off at 25, and full energy leaves nothing to announce.
    Energy().AddEnergy(99);
    EXPECT_EQ(Energy().GetCurrentEnergy(), 25);
    EXPECT_TRUE(Planned().empty());
}

}  // namespace
}  // namespace pitchmoor
