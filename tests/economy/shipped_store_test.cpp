#include <gmock/gmock.h>

#include "economy/economy_fixture.h"
#include "economy/offers/offer_rule_book.h"
#include "economy/store/store_catalog.h"
#include "economy/store/store_catalog_validator.h"
#include "engine/io/files.h"
#include "engine/io/resources.h"
#include "engine/text/localization.h"
#include "services/local_analytics.h"
#include "services/local_remote_config.h"

namespace pitchmoor {
namespace {

using testing::IsEmpty;
using ShippedStoreTest = EconomyTest;

TEST_F(ShippedStoreTest, EveryItemIsCompleteAndPaysItsGems) {
    Launch();
    const StoreCatalog& catalog = *IAPManager::Instance->GetCatalog();
    EXPECT_THAT(StoreCatalogValidator::GetErrors(&catalog), IsEmpty());

    for (const StoreItemDefinition* item : catalog.Items()) {
        SCOPED_TRACE(item->Id());
        const StoreItemView view = Store().GetItem(item->Id()).value();
        EXPECT_TRUE(item->HasStableId());
        EXPECT_TRUE(Resources::Exists("pictures/" + view.Icon + ".svg"));
        EXPECT_FALSE(view.Title.empty() || view.Price.empty() || view.RewardsSummary.empty());
        EXPECT_EQ(view.Savings.empty(), !item->Presentation()->ShowChip);

        int expected = Gems();
        for (const StoreReward* reward : item->GetRewards()) expected += reward->TotalAmount();
        ASSERT_TRUE(Store().TryBuy(item->Id(), "test"));
        if (!item->IsFreeGift()) sheet->Buy();
        Settle();
        EXPECT_EQ(Gems(), expected);
    }
    EXPECT_THAT(warnings, IsEmpty());
    EXPECT_THAT(Localization::GetMissingTerms(), IsEmpty());
    EXPECT_THAT(Files::Read(LocalAnalytics::kFileName).value(), testing::HasSubstr("store_purchase_succeeded"));
}

TEST_F(ShippedStoreTest, TheLayoutAndTheOffersNameItemsThatSuitThem) {
    Launch();
    const StoreCatalog& catalog = *IAPManager::Instance->GetCatalog();
    constexpr int kLargestShortfall = 590;
    const StoreItemView pack = Store().TryGetPopup("create_player_gems", kLargestShortfall).value().Item;
    EXPECT_GE(catalog.TryGetItem(pack.Id)->GetRewards().at(0)->TotalAmount(), kLargestShortfall);
    EXPECT_TRUE(Store().TryGetPopup("special_offer_gems", 0));

    for (const StoreItemView& view : Store().GetItems("default")) {
        const auto* gift = catalog.TryGetItem(view.Id)->FreeGift();
        EXPECT_FALSE(gift && gift->RequiresRewardedAd) << view.Id << " would be claimed without its advert";
    }

    const OfferPopupRuleDocument offers = OfferRuleBook::FromAssets().CreateAuthoredRuleDocument();
    EXPECT_THAT(offers.rules, testing::Not(IsEmpty()));
    for (const auto& rule : offers.rules) {
        EXPECT_TRUE(rule->content.autoSelectGemPackage || catalog.TryGetItem(rule->content.itemId)) << rule->id;
        EXPECT_TRUE(Localization::HasTerm(rule->content.maybeLaterTermKey)) << rule->id;
    }
}

TEST_F(ShippedStoreTest, TheRemoteFileChangesTheLayout) {
    Files::Replace(LocalRemoteConfig::kFileName, R"({"store_layout_v1": {"version": 1, "tabs": [{"id": "default"}],
        "items": [{"id": "daily_gift", "tabId": "default"}]}})");
    std::string firstCard;
    const Subscription ready = IAPManager::OnServiceReady.Subscribe(
        [&](IStoreService& store) { firstCard = store.GetItems("default").at(0).Id; });
    Launch();
    EXPECT_EQ(firstCard, "daily_gift");
    EXPECT_FALSE(Store().TryGetPopup("special_offer_gems", 0));
}

}  // namespace
}  // namespace pitchmoor
