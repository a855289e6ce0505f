/*
 * Buys through the running store while file operations are made to fail after a growing count, and
 * checks after a relaunch that the gems were paid once or, if the order never reached the ledger,
 * not at all. Every round starts from the same data folder, which SetUp prepares and copies aside,
 * and BuyAndStopAfter must run before ExpectPaidOnceAndIntact, which reads the charge it noted.
 * The second fixture calls the reward granter directly and checks the journal that lets a repeated
 * grant finish or pay nothing.
 */
#include <filesystem>
#include <limits>

#include <gmock/gmock.h>

#include "career/create_player_settings.h"
#include "career/save/save_manager.h"
#include "economy/economy_fixture.h"
#include "economy/store/reward_granter.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/io/sha256.h"
#include "services/purchases/order_ledger.h"

namespace pitchmoor {
namespace {

namespace fs = std::filesystem;

enum class Career { None, Saved, Running };

struct Interruption {
    const char* name;
    Career career;
    const char* itemId;
    int gems;
};

/// Stops the game at each write between Buy and the order's confirmation. A stopped game is one whose every further
/// change to a file fails, those at its exit included.
class InterruptedPurchaseTest : public EconomyTest, public testing::WithParamInterface<Interruption> {
protected:
    static constexpr int kMoney = 4321;

    void SetUp() override {
        Launch();
        EXPECT_TRUE(Wallet().AddToInstallationGems(7));
        if (GetParam().career != Career::None) {
            ASSERT_TRUE(GameManager::Instance->CreateMyPlayer({.FirstName = "Jo", .LastName = "Marsh"}));
            Wallet().LoadData(kMoney, 0);
            SaveManager::Instance->SaveData(/*showNotification=*/false);
        }
        _gemsBefore = Gems();
        // The run ends before its folder is copied, so that what it writes on its way out is in
        // the copy too.
        Restart();
        fs::copy(options.dataFolder, _pristine.options.dataFolder, fs::copy_options::recursive);
    }

    /// False when the purchase ran to its end first.
    bool BuyAndStopAfter(int operations) {
        Restart();
        fs::remove_all(options.dataFolder);
        fs::copy(_pristine.options.dataFolder, options.dataFolder, fs::copy_options::recursive);
        Launch();
        if (GetParam().career == Career::Running) {
            EXPECT_TRUE(SaveManager::Instance->LoadGame(0));
        }
        EXPECT_TRUE(Store().TryBuy(GetParam().itemId, "test"));

        _charged = false;
        _operationsLeft = operations;
        Files::InjectFaults([this](Files::Operation operation, std::string_view name) {
            // With 2 operations allowed, the first two go through and the third takes the count to
            // -1 and fails, as does every one after it. Counting starts at the press of Buy on the
            // sheet, since TryBuy ran before the faults were set.
            if (--_operationsLeft < 0) return true;
            // The gems are owed from the moment a ledger file is renamed into place. A rename that
            // fails has already returned above and is no charge.
            _charged |= operation == Files::Operation::Rename && name.starts_with(OrderLedger::kFileName);
            return false;
        });
        sheet->Buy();
        Settle();
        const bool stopped = _operationsLeft < 0;
        // Set to zero only after the result was read: from here on every operation fails, so no
        // write at exit can complete the purchase, even in a round that ran to its end.
        _operationsLeft = 0;
        Restart();
        if (stopped) TakeErrors();
        return stopped;
    }

    void ExpectPaidOnceAndIntact() {
        Launch();
        const int expected = _gemsBefore + (_charged ? GetParam().gems : 0);
        EXPECT_EQ(Gems(), expected);
        EXPECT_TRUE(OrderLedger::Load().Orders().pending.empty());
        EXPECT_EQ(Store().GetItem("starter_pack").has_value(),
                  !_charged || GetParam().itemId != std::string("starter_pack"));
        // The deal of the day is held back after a purchase, a redelivered one too, whichever card sells it.
        EXPECT_EQ(Store().GetItem("daily_deal").value().State == StoreItemState::Available,
                  !_charged || GetParam().itemId != std::string("daily_deal"));

        ASSERT_EQ(SaveManager::Instance->HasSaveGame(0), GetParam().career != Career::None);
        if (GetParam().career == Career::None) return;
        ASSERT_TRUE(SaveManager::Instance->LoadGame(0));
        EXPECT_EQ(Wallet().GetBalance(BalanceType::Money), kMoney);
        // The same gems again, now that the career is loaded: its older save must neither take the
        // payment back nor add it twice.
        EXPECT_EQ(Gems(), expected);
    }

    bool WasCharged() const { return _charged; }

private:
    Sandbox _pristine;
    int _gemsBefore = 0;
    int _operationsLeft = 0;
    bool _charged = false;
};

TEST_P(InterruptedPurchaseTest, PaysExactlyOnce) {
    bool stopped = true;
    // Each round allows one more operation until the purchase finishes. A failed check ends the
    // loop as well, which keeps a broken purchase from repeating without end.
    for (int operations = 0; stopped && !HasFailure(); ++operations) {
        SCOPED_TRACE(fmt::format("Stopped after {} file operations", operations));
        stopped = BuyAndStopAfter(operations);
        ExpectPaidOnceAndIntact();
    }
    EXPECT_TRUE(WasCharged());
}

INSTANTIATE_TEST_SUITE_P(Store, InterruptedPurchaseTest,
                         testing::Values(Interruption{"BeforeAnyCareer", Career::None, "gems_600", 600},
                                         Interruption{"AtTheTitleScreen", Career::Saved, "gems_80", 80},
                                         Interruption{"DuringACareer", Career::Running, "starter_pack", 500},
                                         Interruption{"ADailyDeal", Career::None, "daily_deal", 160}),
                         [](const auto& row) { return row.param.name; });

class RewardGranterTest : public EconomyTest {
protected:
    RewardGranterTest() {
        Launch();
        // Sets the wallet to exactly 1000, from which the sums in the tests are counted.
        EXPECT_TRUE(Wallet().AddToInstallationGems(1000 - Gems()));
    }
    bool Grant(const std::string& transactionId, const char* itemId) {
        return _granter.TryGrant(transactionId, {_catalog.TryGetItem(itemId)});
    }

private:
    PitchmoorStoreRewardGranter _granter;
    // Item gems pays 100 + 20 + 30 = 150, the blank before Gems being ignored. Item boots pays 5
    // gems and a reward that needs a registered handler.
    StoreCatalog _catalog{"test", R"({"items": [
        {"identity": {"id": "gems"}, "rewards": {"items": [
            {"baseAmount": 100, "bonusAmount": 20}, {"kind": "Currency", "currencyId": " Gems", "amount": 30}]}},
        {"identity": {"id": "boots"}, "rewards": {"items": [{"baseAmount": 5}, {"kind": "Item", "rewardId": "boots"}]}}]})"};
};

TEST_F(RewardGranterTest, AnInterruptedGrantTopsTheWalletUpToItsTarget) {
    const auto storeJournal = [](const char* transactionId, const char* text) {
        Preferences::SetString("norvane_store_reward_journal_" + Sha256Hex(transactionId), text);
    };
    storeJournal("interrupted", R"({"completed": false, "targets": [{"balanceType": 1, "targetAmount": 1040}]})");
    EXPECT_TRUE(Grant("interrupted", "gems"));
    // The journal's target rules, not the catalog: the wallet rises by 40 and not by 150. Gems
    // spent afterwards stay spent, since a completed grant succeeds again without paying.
    EXPECT_EQ(Gems(), 1040);

    EXPECT_TRUE(Wallet().MakeGemPurchase(40));
    EXPECT_TRUE(Grant("interrupted", "gems"));
    EXPECT_EQ(Gems(), 1000);

    storeJournal("damaged", "{");
    EXPECT_TRUE(Grant("damaged", "gems"));
    EXPECT_EQ(Gems(), 1150);
}

TEST_F(RewardGranterTest, TheTargetCannotWrap) {
    constexpr int kMost = std::numeric_limits<int>::max();
    EXPECT_TRUE(Wallet().AddToInstallationGems(kMost - 1 - Gems()));
    // One below the largest int, 150 more would overflow; the target stops at the maximum and the
    // grant still counts as done.
    EXPECT_TRUE(Grant("T", "gems"));
    EXPECT_EQ(Gems(), kMost);
}

TEST_F(RewardGranterTest, ARefusedGrantPaysNothingAndLeavesNoTarget) {
    EXPECT_FALSE(Grant("T", "boots"));
    PitchmoorStoreRewardGranter::RegisterHandler("boots", [](const auto&, const auto&) { return true; });
    Files::InjectFaults([](auto, auto) { return true; });
    EXPECT_FALSE(Grant("T", "boots"));
    Files::InjectFaults(nullptr);
    TakeErrors();
    EXPECT_EQ(Gems(), 1000);

    // A target left by the refused attempts would be 1005, already exceeded by 1100, and nothing
    // would be paid; a fresh one adds the 5.
    EXPECT_TRUE(Wallet().AddToGemBalance(100));
    EXPECT_TRUE(Grant("T", "boots"));
    EXPECT_EQ(Gems(), 1105);
}

}  // namespace
}  // namespace pitchmoor
