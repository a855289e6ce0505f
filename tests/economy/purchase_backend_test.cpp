/*
 * Runs the purchase backend against a sandbox platform and a fake purchase sheet, and turns the
 * events it raises into short strings that the tests compare in order. The fixture subscribes
 * once, in its constructor, and Settle hands over what has gathered since the last call and
 * empties the list. Launch has to run before Buy, which uses the sheet that Launch spawns.
 * Unconfirmed orders outlive a launch through the order ledger on disk, which several tests
 * disturb on purpose.
 */
#include <gmock/gmock.h>

#include "economy/store/iap_purchase_backend.h"
#include "engine/io/files.h"
#include "services/purchases/purchase_sandbox.h"
#include "support/engine_test.h"
#include "support/fake_presenters.h"

namespace pitchmoor {
namespace {

using testing::ElementsAre;

const std::string kPack = "pitchmoor.gems_80";
const std::string kKeepsake = "pitchmoor.starter_pack";

/// The backend on the purchase sandbox.
class PurchaseBackendTest : public EngineTest {
protected:
    PurchaseBackendTest() {
        _subscriptions[0] = backend.PurchasePending.Subscribe([this](const StorePendingPurchase& purchase) {
            lastOrder = purchase.TransactionId;
            _events.push_back("pending " + purchase.Skus.at(0));
        });
        // What the store makes of a failure, and the platform's name for it where the platform gave one.
        _subscriptions[1] = backend.PurchaseFailed.Subscribe([this](const StorePurchaseFailure& failure) {
            std::string event(NameOf(failure.Kind));
            if (failure.PlatformReason) event += " (" + *failure.PlatformReason + ")";
            _events.push_back(event);
        });
        _subscriptions[2] = backend.OwnedProductsUpdated.Subscribe([this](const std::set<std::string>& skus) {
            // The set yields its SKUs sorted, and an empty set leaves no event, so a launch with
            // nothing owned adds nothing here.
            for (const std::string& sku : skus) _events.push_back("owns " + sku);
        });
        _subscriptions[3] = backend.RestoreCompleted.Subscribe(
            [this](bool success, const std::string& error) { _events.push_back(success ? "restored" : error); });
    }

    std::vector<std::string> Launch() {
        Restart();
        sheet = &Spawn<FakePurchaseSheet>();
        sandbox = &Spawn<PurchaseSandbox>();
        // Three products are registered, but the platform does not sell the last: buying it is
        // answered with NotForSale, while a SKU that was never registered is Unavailable.
        sandbox->StartRoutine(
            backend.InitializeAsync({{"", kPack}, {"", kKeepsake, StoreProductType::NonConsumable}, {"", "unlisted"}}));
        return Settle();
    }
    std::vector<std::string> Buy(const std::string& sku) {
        backend.Purchase(sku);
        // A purchase refused before the sheet opens leaves no reply waiting, and there is then
        // nothing to press.
        if (sheet->reply) sheet->Buy();
        return Settle();
    }
    std::vector<std::string> Settle() {
        Step(5);
        return std::exchange(_events, {});
    }

    IapPurchaseBackend backend;
    FakePurchaseSheet* sheet = nullptr;
    PurchaseSandbox* sandbox = nullptr;
    std::string lastOrder;

private:
    std::vector<std::string> _events;
    // Declared last, so that the subscriptions end before the backend and the list that their
    // handlers use: members are destroyed in reverse order.
    Subscription _subscriptions[4];
};

TEST_F(PurchaseBackendTest, AnOrderComesBackUntilItIsConfirmed) {
    Launch();
    Buy(kKeepsake);
    backend.ConfirmPurchase(lastOrder);
    EXPECT_THAT(Buy(kPack), ElementsAre("pending " + kPack));
    EXPECT_EQ(sheet->text, "80 gems, $0.99");

    EXPECT_THAT(Launch(), ElementsAre("owns " + kKeepsake, "pending " + kPack));
    EXPECT_THAT(Buy(kPack), ElementsAre("AwaitingConfirmation (AwaitingConfirmation)"));
    EXPECT_THAT(Buy(kKeepsake), ElementsAre("Refused (AlreadyOwned)"));
    backend.RestorePurchases();
    EXPECT_THAT(Settle(), ElementsAre("owns " + kKeepsake, "pending " + kPack, "restored"));

    // Still the pack's order: the relaunch and the restore redelivered it, and the refused
    // purchases raised no pending event to overwrite the id.
    backend.ConfirmPurchase(lastOrder);
    EXPECT_THAT(Launch(), ElementsAre("owns " + kKeepsake));
}

TEST_F(PurchaseBackendTest, FailuresLeaveNoOrder) {
    backend.Purchase(kPack);
    backend.RestorePurchases();
    // Both calls were made before the backend was initialized; their answers wait in the list
    // until the Settle inside Launch returns them.
    EXPECT_THAT(Launch(), ElementsAre("Unavailable", "Store is not initialized."));
    EXPECT_THAT(Buy("unregistered"), ElementsAre("Unavailable"));
    EXPECT_THAT(Buy("unlisted"), ElementsAre("Refused (NotForSale)"));

    backend.Purchase(kPack);
    backend.Purchase(kKeepsake);
    sheet->Cancel();
    // The pack holds the sheet when the keepsake is asked for, so the second is Busy; its answer
    // still comes after that of the cancelled first.
    EXPECT_THAT(Settle(), ElementsAre("Refused (Cancelled)", "Refused (Busy)"));
    // As a real store answers a declined card.
    sandbox->OnPurchaseFailed.Raise({{{kPack}}, OrderFailure::PaymentFailed, "Declined"});
    EXPECT_THAT(Settle(), ElementsAre("Refused (PaymentFailed)"));

    sandbox->OnPurchasePending.Raise({"T", {{" "}}});
    // A ledger that cannot be written charges nothing, and says that it could not keep the order.
    Files::InjectFaults([](auto, auto) { return true; });
    EXPECT_THAT(Buy(kPack), ElementsAre("InvalidPendingOrder", "OrderNotStored (StorageFailed)"));
    Files::InjectFaults(nullptr);
    EXPECT_THAT(Launch(), ElementsAre());
}

TEST_F(PurchaseBackendTest, ARestoreWhoseFetchOfTheOrdersFailsEndsThere) {
    Launch();
    Buy(kPack);
    backend.RestorePurchases();
    // The platform has restored, and the fetch of the orders that finishes the restore is under way.
    Step();
    sandbox->OnPurchasesFetchFailed.Raise("offline");
    EXPECT_THAT(Settle(), ElementsAre("offline", "pending " + kPack)) << "nor is it answered by the fetch after it";
}

TEST_F(PurchaseBackendTest, WhatReachedTheLedgerBeforeItsFolderFailedToSyncIsNotUndoneByTheNextOrder) {
    const auto syncFails = [](Files::Operation operation, std::string_view) {
        errno = EIO;
        return operation == Files::Operation::SyncFolder;
    };
    Launch();
    Files::InjectFaults(syncFails);
    // Each order is kept in the ledger, though it is not known to outlast a power cut and so is refused for now.
    EXPECT_THAT(Buy(kKeepsake), ElementsAre("OrderNotStored (StorageFailed)"));
    EXPECT_THAT(Buy(kPack), ElementsAre("OrderNotStored (StorageFailed)"));
    // Refused for another reason this time: the first attempt did reach the ledger, so the
    // keepsake now counts as an unconfirmed order.
    EXPECT_THAT(Buy(kKeepsake), ElementsAre("AwaitingConfirmation (AwaitingConfirmation)"));
    Files::InjectFaults({});
    EXPECT_THAT(Launch(), ElementsAre("pending " + kKeepsake, "pending " + kPack));

    const std::string pack = lastOrder;
    Files::InjectFaults(syncFails);
    backend.ConfirmPurchase(pack);
    EXPECT_THAT(Buy(kPack), ElementsAre("OrderNotStored (StorageFailed)"));
    Files::InjectFaults({});
    // Read afresh from disk. The keepsake's order stays first and the second is the new one for
    // the pack; had the next order written back what was confirmed, the old id would be here.
    const auto pending = OrderLedger::Load().Orders().pending;
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_NE(pending[1].transactionId, pack) << "a confirmed order came back";
}

TEST_F(PurchaseBackendTest, ADamagedLedgerIsSetAside) {
    // Well-formed JSON, but with a number where the orders belong.
    Files::Replace(OrderLedger::kFileName, R"({"pending": 7})");
    Launch();
    EXPECT_THAT(warnings, ElementsAre(testing::StartsWith("The order ledger is damaged")));
    EXPECT_THAT(Buy(kPack), ElementsAre("pending " + kPack));
}

}  // namespace
}  // namespace pitchmoor
