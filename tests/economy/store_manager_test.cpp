/*
 * Exercises StoreManager with a fixture that plays the platform, the reward granter and the saved
 * state. Confirmations, grants and the store's own purchase events go into one list, so a test can
 * compare their order across the parts; Deliver raises a pending order and returns that list. The
 * timer tests move the clock by hand and work on moments kept in the preferences. The last tests
 * leave the fixture aside and check how the store's state is kept in the preferences, and what is
 * reported when that fails.
 */
#include "economy/store/store_manager.h"

#include <gmock/gmock.h>

#include "economy/store/entitlement_service.h"
#include "economy/store/store_layout_provider.h"
#include "economy/store/store_timers.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "support/engine_test.h"

namespace pitchmoor {
namespace {

using namespace std::chrono_literals;
using enum StoreItemState;
using testing::ElementsAre;
using Events = std::vector<std::string>;

// An item that names no kind is a gem pack, whose offer rules are not applied: b9 asks for 99 days
// since the install and is on sale at once.
constexpr const char* kCatalog = R"({"items": [
    {"identity": {"id": "b9"}, "storeBinding": {"playSku": "b9"}, "offerRules": {"minDaysSinceInstall": 99},
     "rewards": {"items": [{"baseAmount": 1000, "bonusAmount": 200, "summaryText": "{GEMS} gems"}, {"baseAmount": 50},
                           {"kind": "Item", "amount": 3, "summaryText": "{GEMS} boots"}]},
     "presentation": {"titleText": "{GEMS} for {PRICE}", "descriptionText": "{SAVE}", "badgeText": "Own", "showYouSave": true,
                      "strikeMode": "Multiplier", "strikePrefixText": "Was",
                      "showChip": true, "chipContent": "GemBaseAndBonus", "chipText": "Bonus"}},
    {"identity": {"id": "b10"}, "storeBinding": {"playSku": "b10"},
     "presentation": {"strikeMode": "ReferenceItem", "referenceItem": "b9"}},
    {"identity": {"id": "starter", "kind": "StarterPack"}, "storeBinding": {"playSku": "starter"},
     "offerRules": {"oneTime": true, "limitVisibilityTime": true, "visibleForHours": 0.5}},
    {"identity": {"id": "deal", "kind": "DailyDeal"}, "storeBinding": {"playSku": "deal"},
     "dailyDeal": {"availabilityPrefixText": "Back in"}},
    {"identity": {"id": "kit", "kind": "Custom"}, "storeBinding": {"playSku": "kit", "productType": "NonConsumable"}},
    {"identity": {"id": "with_kit", "kind": "Bundle"}, "offerRules": {"showIfOwned": ["kit"]}},
    {"identity": {"id": "without_kit", "kind": "Bundle"}, "offerRules": {"hideIfOwnsAny": ["", "kit"]}},
    {"identity": {"id": "days_3_to_7", "kind": "Bundle"}, "offerRules": {"minDaysSinceInstall": 3, "maxDaysSinceInstall": 7}},
    {"identity": {"id": "january_10"}, "hasTimer": true, "timerStart": {"day": 10}, "timerEnd": {"day": 11}},
    {"identity": {"id": "hourly", "kind": "FreeGift"}, "freeGift": {"cooldownHours": 2, "cooldownPrefixText": "Every {HOURS}"}},
    {"identity": {"id": "noon", "kind": "FreeGift"}, "freeGift": {"cooldownMode": "DailyUtcHour", "dailyResetHourUtc": 12}},
    {"identity": {"id": "late", "kind": "FreeGift"}, "freeGift": {"cooldownMode": "DailyUtcHour", "dailyResetHourUtc": 99}}]})";

constexpr const char* kLayout = R"({"version": 1,
    "tabs": [{"id": "z", "order": -1, "titleTermKey": "store/free"}, {"id": "t"}, {"id": "off", "disabled": true}],
    "items": [{"id": "b9", "tabId": "t", "strikeMultiplier": 2, "badgeTermKey": "store/free"}, {"id": "b10", "tabId": "t"},
              {"id": "deal", "tabId": "t", "disabled": true}, {"id": "kit", "tabId": "t", "order": -1}],
    "popups": [{"trigger": "p", "itemId": "b10", "endUnix": 1000}, {"trigger": "p", "count": 5, "itemId": "kit"},
               {"trigger": "p", "itemId": "b9", "placement": "here"}, {"trigger": "unplaced", "itemId": "starter"}]})";

/// A store on a platform that sells everything at $4.99, and that notes what is done in which order.
class StoreManagerTest : public EngineTest, IStoreRewardGranter, IStoreStatePersistence {
protected:
    struct Backend : IPurchaseBackend {
        bool IsConnected() const override { return connected; }
        // Reports each product as available at $4.99 without waiting for anything, so the store
        // has its prices when the fixture's constructor returns.
        Routine InitializeAsync(std::vector<BackendProductDefinition> products) override {
            std::vector<StoreProductInfo> infos;
            for (const auto& product : products)
                infos.push_back({product.Sku, true, Decimal::FromCents(499), "$4.99", "USD"});
            co_return ProductsUpdated.Raise(infos);
        }
        // By default nothing is answered and the purchase stays open until Deliver. With refuses
        // set, the failure is raised before this call returns, while the store is still inside
        // TryBuy.
        void Purchase(const std::string& sku) override {
            if (refuses) PurchaseFailed.Raise({sku});
        }
        void ConfirmPurchase(const std::string& transactionId) override {
            events.push_back("confirm " + transactionId);
        }
        void RestorePurchases() override { ++restores; }

        Events events;
        bool connected = true;
        bool refuses = false;
        int restores = 0;
    };

    StoreManagerTest() {
        _subscriptions[0] = store.PurchaseSucceeded.Subscribe([this](const StorePurchaseResult& result) {
            backend.events.push_back(fmt::format("bought {} from '{}' for {}", result.ItemId, result.Placement,
                                                 result.PriceAmount.ToDouble()));
        });
        _subscriptions[1] = store.PurchaseFailed.Subscribe([this](const StorePurchaseResult& result) {
            backend.events.push_back(*result.Reason + " " + result.ItemId);
        });
        // Comes after the subscriptions. This first initialization also asks for a restore, which
        // the restore test counts as the first of its two.
        Spawn<Component>().StartRoutine(store.InitializeAsync());
    }

    Events TakeEvents() { return std::exchange(backend.events, {}); }
    Events Deliver(const std::string& transactionId, std::vector<std::string> skus) {
        backend.PurchasePending.Raise({transactionId, std::move(skus)});
        return TakeEvents();
    }
    StoreItemView View(std::string_view id) const { return store.GetItem(id).value(); }

    bool grants = true;
    // The number of saves that still succeed: with 1 the next save works and the one after it
    // fails.
    int savesLeft = 100;
    StoreCatalog catalog{"test", kCatalog};
    Backend backend;
    EntitlementService entitlements{*this};
    StoreLayoutProvider layout{catalog, nullptr, kLayout};
    StoreManager store{catalog, backend, entitlements, layout, *this};

private:
    bool TryGrant(const std::string& transactionId, const StoreItems&) override {
        backend.events.push_back("grant " + transactionId);
        return grants;
    }
    StorePersistentState Load() override { return {}; }
    bool Save(const StorePersistentState&) override { return savesLeft-- > 0; }

    Subscription _subscriptions[2];
};

TEST_F(StoreManagerTest, AnOrderIsGrantedOnceAndConfirmedAtEveryDelivery) {
    ASSERT_TRUE(store.TryBuy("b9", "shop"));
    EXPECT_EQ(View("b9").State, Purchasing);
    // A second buy is refused while the item is Purchasing, and must not overwrite the placement:
    // the order below is still reported from 'shop'.
    EXPECT_FALSE(store.TryBuy("b9", "again"));

    EXPECT_THAT(Deliver("T", {"b9"}), ElementsAre("grant T", "confirm T", "bought b9 from 'shop' for 4.99"));
    EXPECT_EQ(View("b9").State, Available);
    // A redelivery is confirmed and reported again, but not granted a second time.
    EXPECT_THAT(Deliver("T", {"b9"}), ElementsAre("confirm T", "bought b9 from 'shop' for 4.99"));
}

TEST_F(StoreManagerTest, AnOrderThatStopsHalfWayStaysUnconfirmed) {
    // One unknown SKU stops the whole order before any grant, so the known b9 is not paid on its
    // own.
    EXPECT_THAT(Deliver("T", {"?", "b9"}), ElementsAre("UnknownProduct b9"));
    grants = false;
    EXPECT_THAT(Deliver("T", {"deal", "starter"}), ElementsAre("grant T", "RewardGrantFailed deal"));
    grants = true;
    savesLeft = 0;
    // The one-time starter is claimed after the grant. With no save left the claim does not hold,
    // and the starter stays on sale.
    EXPECT_THAT(Deliver("T", {"deal", "starter"}), ElementsAre("grant T", "ClaimPersistenceFailed starter"));
    EXPECT_EQ(View("starter").State, Available);
    savesLeft = 1;
    // The single save goes to the starter's claim, and the one for the transaction fails. The
    // starter is then gone from the store, but T is not marked granted and the deal does not cool
    // down.
    EXPECT_THAT(Deliver("T", {"deal", "starter"}), ElementsAre("grant T", "GrantPersistenceFailed deal"));
    EXPECT_FALSE(store.GetItem("starter"));
    EXPECT_FALSE(entitlements.IsTransactionGranted("T"));
    EXPECT_EQ(View("deal").State, Available);
}

TEST_F(StoreManagerTest, TheBackendMayRefuseAtOnceOrBeAway) {
    backend.refuses = true;
    // True says that the purchase was started, not that it succeeded; the refusal comes as an
    // event and frees the item again.
    EXPECT_TRUE(store.TryBuy("b9", ""));
    EXPECT_THAT(TakeEvents(), ElementsAre("PurchaseFailed b9"));
    EXPECT_EQ(View("b9").State, Available);

    backend.connected = false;
    EXPECT_FALSE(store.TryBuy("b9", ""));
    // A free gift does not go through the backend, so it works offline. Its transaction id is made
    // of the item and the second of the claim, and no confirmation follows.
    EXPECT_TRUE(store.TryBuy("hourly", "card"));
    EXPECT_THAT(TakeEvents(),
                ElementsAre(fmt::format("grant gift:hourly:{}", Clock::UnixNow()), "bought hourly from 'card' for 0"));
}

TEST_F(StoreManagerTest, TheRestoreIsRepeatedUntilOneSucceeds) {
    // The constructor asked for the first restore. After a failed one the next initialization asks
    // again, which makes two; after a success it does not, and the count stays at two.
    for (const bool success : {false, true}) {
        backend.RestoreCompleted.Raise(success, "");
        Spawn<Component>().StartRoutine(store.InitializeAsync());
        EXPECT_EQ(backend.restores, 2);
    }
}

TEST_F(StoreManagerTest, ARestoreCountsTheOrdersItsFetchGrantedAndTheOwnedProducts) {
    std::vector<StoreRestoreResult> answers;
    const Subscription answer =
        store.RestoreCompleted.Subscribe([&](const StoreRestoreResult& result) { answers.push_back(result); });
    // An order bought before the restore's fetch is not one that the restore brought back.
    Deliver("earlier", {"b10"});
    // The restore counts from here: the kit, b9 and the deal make 3, while unsold is not in the
    // catalog. Of the two orders that go unpaid, the one that the granter refused counts as owed,
    // and the one with an unknown SKU does not.
    backend.OwnedProductsUpdated.Raise({"kit", "unsold"});
    Deliver("T", {"b9", "deal"});
    Deliver("refused", {"?"});
    // One that cannot be granted yet stays owed.
    grants = false;
    Deliver("owed", {"b10"});
    grants = true;
    backend.RestoreCompleted.Raise(true, "");
    backend.OwnedProductsUpdated.Raise({});
    backend.RestoreCompleted.Raise(true, "");
    backend.RestoreCompleted.Raise(false, "offline");
    EXPECT_THAT(answers, ElementsAre(testing::FieldsAre(true, 3, "", 1), testing::FieldsAre(true, 0, "", 0),
                                     testing::FieldsAre(false, 0, "offline", 0)));
}

TEST_F(StoreManagerTest, ANonConsumableIsOwnedOnceReportedOrGranted) {
    const auto expectOwned = [this](bool owned) {
        EXPECT_EQ(View("kit").State, owned ? Owned : Available);
        EXPECT_EQ(store.GetItem("with_kit").has_value(), owned);
        EXPECT_EQ(store.GetItem("without_kit").has_value(), !owned);
    };
    backend.OwnedProductsUpdated.Raise({"kit"});
    expectOwned(true);
    backend.OwnedProductsUpdated.Raise({});
    expectOwned(false);
    Deliver("T", {"kit"});
    expectOwned(true);
}

TEST_F(StoreManagerTest, GiftsAndDealsCoolDown) {
    ASSERT_EQ(Clock::UnixNow() % 86400, 12 * 3600);
    // Claimed at exactly 12:00, the noon gift waits for the next day's noon and not zero seconds.
    // Hour 99 is read as 23, hence 11 hours. The deal's 24 hours run from its delivery, at
    // whatever hour that falls.
    const std::tuple<const char*, std::chrono::seconds, const char*> cases[] = {
        {"noon", 24h, ""}, {"late", 11h, ""}, {"hourly", 2h, "Every 2"}, {"deal", 24h, "Back in"}};
    for (const auto& [id, cooldown, prefix] : cases) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(store.TryBuy(id, ""));
        if (catalog.TryGetItem(id)->IsDailyDeal()) Deliver("T", {id});
        Clock::Skip(cooldown - 1s);
        EXPECT_FALSE(store.TryBuy(id, ""));
        EXPECT_EQ(View(id).RemainingTime, 1s);
        EXPECT_EQ(View(id).TimerPrefix, prefix);
        Clock::Skip(1s);
        EXPECT_EQ(View(id).State, Available);
        EXPECT_FALSE(View(id).RemainingTime);
    }
}

TEST_F(StoreManagerTest, AWaitIsNeverLongerThanItsCooldownWhateverTheClockDid) {
    ASSERT_EQ(Clock::UnixNow() % 86400, 12 * 3600);
    // The item, how far the clock moved after the claim or purchase, and the wait that the item then shows.
    const std::tuple<const char*, std::chrono::seconds, std::chrono::seconds> cases[] = {
        {"deal", 0s, 24h},         {"deal", 5h, 19h},        {"deal", -1s, 24h}, {"deal", -3h, 24h},
        {"deal", -400 * 24h, 24h}, {"hourly", -3h, 2h},      {"hourly", 1h, 1h}, {"hourly", -400 * 24h, 2h},
        {"noon", -3h, 3h},         {"noon", -400 * 24h, 24h}};
    for (const auto& [id, moved, wait] : cases) {
        SCOPED_TRACE(testing::Message() << id << " " << moved.count());
        // Forgets the moment kept by the case before. The fixture's entitlements are not in the
        // preferences and stay, so from the second deal on the order T is a redelivery, which
        // starts the cooldown as well.
        Preferences::DeleteAll();
        ASSERT_TRUE(store.TryBuy(id, ""));
        if (catalog.TryGetItem(id)->IsDailyDeal()) Deliver("T", {id});
        Clock::Skip(moved);
        // A clock set back leaves the claim in the future, and the wait is then counted as if
        // claimed now: 3 hours back gives the deal 24 h, not 27. The noon gift goes by the hour of
        // day instead: 3 hours back is 9:00, with 3 h to its reset.
        EXPECT_EQ(View(id).RemainingTime, wait);
        // The wait has to run down from there, and not start over at each look.
        Clock::Skip(wait / 2);
        EXPECT_EQ(View(id).RemainingTime, wait - wait / 2);
        Clock::Skip(wait - wait / 2);
        EXPECT_EQ(View(id).State, Available);
        // Undoes both moves of the case, moved and wait, so that the next one starts at noon
        // again.
        Clock::Skip(-moved - wait);
    }
}

TEST_F(StoreManagerTest, TheTimersOnlyReadAndALookAtTheItemWritesWhatTheyRead) {
    const std::string now = std::to_string(Clock::UnixNow());
    const std::string ahead = std::to_string(Clock::UnixNow() + 3600);
    // Each item, the moment of it that is kept, the time that it has left from a moment ahead of the clock, and whether
    // it then cools down.
    const std::tuple<const char*, std::string, std::chrono::seconds, bool> cases[] = {
        {"hourly", StoreTimers::GiftClaimKeyPrefix + "hourly", 2h, true},
        {"deal", StoreTimers::DailyDealClaimKeyPrefix + "deal", 24h, true},
        {"starter", StoreTimers::OfferStartKeyPrefix + "starter", 30min, false}};
    for (const auto& [id, key, left, cools] : cases) {
        SCOPED_TRACE(id);
        const StoreItemDefinition& item = *catalog.TryGetItem(id);
        Preferences::SetString(key, ahead);
        // Both questions are asked of each item; the one that does not concern it answers ready,
        // so the pair is false just for an item that cools down.
        EXPECT_EQ(StoreTimers::IsGiftReady(item) && StoreTimers::IsDailyDealReady(item), !cools);
        EXPECT_TRUE(StoreTimers::IsActive(item));
        EXPECT_EQ(StoreTimers::GetRemainingTime(item), left);
        EXPECT_EQ(Preferences::GetString(key), ahead);
        EXPECT_EQ(View(id).RemainingTime, left);
        // The store's look at the item replaces the future moment by the present one; without that
        // the wait would stay at its full length until the clock caught up.
        EXPECT_EQ(Preferences::GetString(key), now);
    }

    // An offer whose window has not begun begins it at the first look, and not when its time is asked.
    const std::string startKey = StoreTimers::OfferStartKeyPrefix + "starter";
    Preferences::DeleteKey(startKey);
    EXPECT_FALSE(StoreTimers::GetRemainingTime(*catalog.TryGetItem("starter")));
    EXPECT_FALSE(Preferences::HasKey(startKey));
    EXPECT_EQ(View("starter").RemainingTime, 30min);
    EXPECT_EQ(Preferences::GetString(startKey), now);
}

TEST_F(StoreManagerTest, OffersShowOnlyInsideTheirWindows) {
    const UtcTime installedAt = Clock::UtcNow();
    store.NotifyStoreVisited();
    // The clock starts at noon on 5 January: 108 h later it is midnight of the 10th, and at 132 h
    // the 11th begins, on which the offer is already over. A maximum of 7 days still covers the
    // whole seventh day, so that offer ends at 192 h, which is 8 days.
    const std::tuple<std::chrono::seconds, const char*, bool> edges[] = {{30min, "starter", false},
                                                                         {72h, "days_3_to_7", true},
                                                                         {108h, "january_10", true},
                                                                         {132h, "january_10", false},
                                                                         {192h, "days_3_to_7", false}};
    for (const auto& [sinceInstall, id, shownFromThen] : edges) {
        Clock::Skip(installedAt + sinceInstall - 1s - Clock::UtcNow());
        EXPECT_NE(store.GetItem(id).has_value(), shownFromThen) << id;
        Clock::Skip(1s);
        EXPECT_EQ(store.GetItem(id).has_value(), shownFromThen) << id;
    }
}

TEST_F(StoreManagerTest, AnOffersWindowIsNeverLongerThanItsLengthWhateverTheClockDid) {
    // How far the clock moved after the offer was first seen, and the time that it then has left.
    const std::pair<std::chrono::seconds, std::chrono::seconds> cases[] = {
        {0s, 30min}, {10min, 20min}, {-1s, 30min}, {-3h, 30min}, {-400 * 24h, 30min}};
    for (const auto& [moved, left] : cases) {
        SCOPED_TRACE(moved.count());
        Preferences::DeleteAll();
        store.NotifyStoreVisited();
        Clock::Skip(moved);
        EXPECT_EQ(View("starter").RemainingTime, left);
        Clock::Skip(left - 1s);
        EXPECT_EQ(View("starter").RemainingTime, 1s);
        Clock::Skip(1s);
        EXPECT_FALSE(store.GetItem("starter"));
        Clock::Skip(-moved - left);
    }
}

TEST_F(StoreManagerTest, OffersShowWhileTheClockReadsEarlierThanTheInstall) {
    // How far the install time lies ahead of the clock, and whether an offer for every day and one from the third show.
    const std::tuple<std::chrono::seconds, bool, bool> cases[] = {
        {365 * 24h, true, false}, {1s, true, false}, {0s, true, false}, {-72h + 1s, true, false}, {-72h, true, true}};
    for (const auto& [ahead, always, fromTheThirdDay] : cases) {
        SCOPED_TRACE(ahead.count());
        const std::string installedAt = std::to_string(Clock::UnixNow() + ahead.count());
        Preferences::SetString(StoreTimers::InstallTimeKey, installedAt);
        for (const char* id : {"deal", "hourly", "starter"}) EXPECT_EQ(store.GetItem(id).has_value(), always) << id;
        EXPECT_EQ(store.GetItem("days_3_to_7").has_value(), fromTheThirdDay);
        // Unlike a claim that lies ahead of the clock, the install time is left as it is when an
        // item is looked at.
        EXPECT_EQ(Preferences::GetString(StoreTimers::InstallTimeKey), installedAt);
    }
}

TEST_F(StoreManagerTest, TabsShowTheirItemsInOrderWithTheLayoutsOverrides) {
    EXPECT_THAT(store.GetTabs(), ElementsAre(testing::FieldsAre("z", "Free", -1), testing::FieldsAre("t", "", 0)));
    const auto items = store.GetItems("t");
    ASSERT_EQ(items.size(), 3u);
    // Order -1 puts the kit first. The other two share an order and are sorted by id as text,
    // where b10 comes before b9, although the layout names b9 first. The disabled deal is left
    // out.
    EXPECT_EQ(items[0].Id, "kit");
    EXPECT_EQ(items[1].Strike, "<s>$4.99</s>");
    EXPECT_EQ(items[2].Title, "1,250 for $4.99");
    // The layout's multiplier gives 2 * 4.99 = 9.98, and the saving below is 9.98 - 4.99. The
    // title's 1,250 is 1000 + 200 + 50, without the boots.
    EXPECT_EQ(items[2].Strike, "Was\n<s>$9.98</s>");
    EXPECT_EQ(items[2].Description, "You save $4.99");
    EXPECT_EQ(items[2].Badge, "Free");
    // The base amounts are added up, 1000 + 50, and the bonus is shown apart. In the summary
    // below, the reward of 50 has no text and takes no line.
    EXPECT_EQ(items[2].Savings, "1,050 + 200 Bonus");
    EXPECT_EQ(items[2].RewardsSummary, "1,200 gems\n3 boots");

    // Asked for by id, the item comes without the layout's overrides: its own badge returns, and
    // with no multiplier there is no saving to describe.
    EXPECT_EQ(View("b9").Badge, "Own");
    EXPECT_EQ(View("b9").Description, "");
}

TEST_F(StoreManagerTest, OnlyTheFirstMatchingPopupRuleIsTried) {
    // The first rule is long over and the second is for a count of 5, so 4 falls through to the
    // rule for b9.
    EXPECT_EQ(store.TryGetPopup("p", 4).value().Placement, "here");
    EXPECT_EQ(store.TryGetPopup("p", 5).value().Item.Id, "kit");
    EXPECT_FALSE(store.TryGetPopup("unplaced", 0));
    Deliver("T", {"kit"});
    // The kit's rule still matches, but the kit is owned now; the search ends there and does not
    // go on to b9.
    EXPECT_FALSE(store.TryGetPopup("p", 5));
}

using StoreStateTest = EngineTest;

TEST_F(StoreStateTest, IsKeptSortedAndWithoutBlanks) {
    PrefsStoreStatePersistence persistence;
    // A blank, a null and a repeated id, all of which are gone after the next save. The result is
    // sorted with capitals first, and B and b are different ids.
    Preferences::SetString(persistence.StateKey, R"({"grantedTransactionIds": ["b", " ", null, "b"]})");
    EXPECT_TRUE(EntitlementService(persistence).MarkTransactionGranted("B"));
    Restart();
    EXPECT_THAT(persistence.Load().grantedTransactionIds, ElementsAre("B", "b"));
}

TEST_F(StoreStateTest, ThatIsNotSavedSaysWhetherThePreferencesFailedOrWereLeftUnwritten) {
    Preferences::SetInt("kept", 1);
    ASSERT_TRUE(Preferences::Save());
    // As when the game last ran as another user: the preferences are left as they are in this run.
    options.fileFaults = [](Files::Operation operation, std::string_view name) {
        errno = EACCES;
        return operation == Files::Operation::Read && name.starts_with("preferences");
    };
    // The fault is in place while the game starts and reads its preferences, and is lifted right
    // after. The save below still fails, since one failed read stops writing for the whole run.
    Restart();
    options.fileFaults = {};
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("nothing is written in this run")));
    PrefsStoreStatePersistence persistence;
    EXPECT_FALSE(persistence.Save({}));
    EXPECT_THAT(TakeErrors(), ElementsAre("Store state is not saved: the preferences are not written in this run, as "
                                          "they could not be read."));

    // A start without faults reads the preferences again, so this time the write itself fails and
    // the message differs.
    Restart();
    Files::InjectFaults([](Files::Operation, std::string_view) { return true; });
    EXPECT_FALSE(persistence.Save({}));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::StartsWith("Preferences: Not saved."),
                                          "Store state could not be saved: the preferences could not be written."));
}

TEST_F(StoreStateTest, ADamagedOneIsRebuilt) {
    PrefsStoreStatePersistence persistence;
    // The second text is valid JSON with a number where a list belongs. The state is dropped as a
    // whole, its completed restore included, so the restore is due again.
    for (const std::string& text : Events{"{", R"({"postUpdateRestoreCompleted": true, "claimedOneTimeItemIds": 3})",
                                          std::string(200'000, '[')}) {
        Preferences::SetString(persistence.StateKey, text);
        EXPECT_TRUE(EntitlementService(persistence).NeedsPostUpdateRestore());
        EXPECT_THAT(std::exchange(warnings, {}), ElementsAre(testing::StartsWith("Store state could not be loaded")));
    }
}

}  // namespace
}  // namespace pitchmoor
