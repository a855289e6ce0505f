/*
 * Checks the catalog, layout, offers and sandbox prices that ship with the game, by launching it
 * and asking the running store. Launch has to come before the catalog and the store views are
 * read, since both belong to the running game. The data files are held to one another: an item
 * that a pop-up, an offer or a struck price refers to has to exist and suit its use. The last test
 * puts a remote layout file in place before the launch.
 */
#include <regex>
#include <set>
#include <vector>

#include <gmock/gmock.h>

#include "economy/economy_fixture.h"
#include "economy/offers/offer_rule_book.h"
#include "economy/store/store_catalog.h"
#include "economy/store/store_catalog_validator.h"
#include "economy/store/store_layout_parser.h"
#include "engine/io/files.h"
#include "engine/io/json_fields.h"
#include "engine/io/resources.h"
#include "engine/text/localization.h"
#include "services/local_analytics.h"
#include "services/local_remote_config.h"
#include "services/purchases/purchase_sandbox.h"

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
        // The value call throws if the store hides an item, so every shipped item has to be on
        // view here, even after the ones before it were bought.
        const StoreItemView view = Store().GetItem(item->Id()).value();
        EXPECT_TRUE(item->HasStableId());
        EXPECT_TRUE(Resources::Exists("pictures/" + view.Icon + ".svg"));
        EXPECT_FALSE(view.Title.empty() || view.Price.empty() || view.RewardsSummary.empty());
        EXPECT_EQ(view.Savings.empty(), !item->Presentation()->ShowChip);

        int expected = Gems();
        // All rewards are summed as gems whatever their kind, so a shipped reward that pays
        // something else would throw the sum off.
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
    // Just the first reward of the offered pack is held against the shortfall; later rewards in
    // the same pack do not help it.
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
        // An offer names its own item or leaves the choice of a gem pack to the game; with neither
        // it would have nothing to sell.
        EXPECT_TRUE(rule->content.autoSelectGemPackage || catalog.TryGetItem(rule->content.itemId)) << rule->id;
        EXPECT_TRUE(Localization::HasTerm(rule->content.maybeLaterTermKey)) << rule->id;
    }
}

TEST_F(ShippedStoreTest, EveryStruckPriceIsTheShopPriceOfAnItemSoldNowhereAndItsFlagSaysWhatItSaves) {
    Launch();
    const StoreCatalog& catalog = *IAPManager::Instance->GetCatalog();
    const auto prices = LoadAsset<SandboxPriceList>("store/sandbox_prices.json");
    // Where the data sells an item: the store's cards, its pop-ups and the offers. The screens' own cards are the
    // store test's.
    std::set<std::string> sold;
    const StoreLayoutDocument layout =
        StoreLayoutParser::TryParse(Resources::Read("store/layout.json"), catalog).value();
    for (const StoreLayoutItem& item : layout.items) sold.insert(*item.id);
    for (const StorePopupRule& popup : layout.popups) sold.insert(*popup.itemId);
    for (const auto& rule : OfferRuleBook::FromAssets().CreateAuthoredRuleDocument().rules)
        sold.insert(rule->content.itemId);

    // The ids that name a struck price, collected from the data here and compared at the end with
    // what each device shows.
    std::set<std::string> striking;
    for (const StoreItemDefinition* item : catalog.Items()) {
        const StorePresentationSection* presentation = item->Presentation();
        if (!presentation || presentation->HasNoStrikePrice()) continue;
        SCOPED_TRACE(item->Id());
        striking.insert(item->Id());
        // A multiple or a fixed figure is no price that a shop asks in every currency.
        ASSERT_TRUE(presentation->UsesReferenceItem());
        const StoreItemDefinition* full = catalog.TryGetItem(presentation->ReferenceItem);
        ASSERT_TRUE(full);
        EXPECT_FALSE(sold.contains(full->Id()));
        // A shortfall is offered the cheapest gem pack that covers it.
        EXPECT_FALSE(full->Identity().Kind == StoreItemKind::GemPack || full->IsFreeGift());
        // The offer pop-up's savings read its view.
        EXPECT_TRUE(Store().GetItem(full->Id()));

        const SandboxPriceList::Entry* own = prices.Find(item->StoreBinding()->PlaySku);
        const SandboxPriceList::Entry* reference = prices.Find(full->StoreBinding()->PlaySku);
        ASSERT_TRUE(own && reference);
        // A flag such as "60% off" says the same in every language, or no language has one.
        std::vector<int> flags;
        for (const Language& language : Localization::GetSupportedLanguages()) {
            Localization::SetLanguage(language.code);
            const std::string flag = Store().GetItem(item->Id()).value().Subtitle;
            // Takes the digits before the percent sign, with any blanks between them, the two-byte
            // UTF-8 no-break space included: "60% off" and "60 %" both give 60.
            if (std::smatch figure; std::regex_search(flag, figure, std::regex(R"((\d+)(\s|\xC2\xA0)*%)")))
                flags.push_back(std::stoi(figure[1]));
        }
        // Either no language has a figure or all have the same one; a figure found in just some of
        // them fails on the count.
        if (!flags.empty()) {
            EXPECT_EQ(flags.size(), Localization::GetSupportedLanguages().size());
            EXPECT_THAT(flags, testing::Each(flags.front()));
        }
        // In each currency the prices save the flag's whole percent, never less.
        for (const auto& [currency, cents] : own->cents) {
            ASSERT_TRUE(reference->cents.contains(currency)) << currency;
            const int fullCents = reference->cents.at(currency);
            EXPECT_GT(fullCents, cents) << currency;
            if (!flags.empty()) {
                // Multiplied before the division, which drops the fraction: a price of 199 against
                // 499 gives 30000 / 499 = 60.
                EXPECT_EQ(100 * (fullCents - cents) / fullCents, flags.front()) << currency;
            }
        }
    }
    // Without any striking item the checks above would pass by checking nothing.
    EXPECT_THAT(striking, testing::Not(IsEmpty()));

    // On a device of each currency, every item that names a struck price shows one, and none other does: the price of
    // its reference as the store writes it, in the currency of its own.
    for (const char* device : {"en_US", "en_GB", "es_ES", "pt_BR", "ja_JP"}) {
        SCOPED_TRACE(device);
        options.locale = device;
        Launch();
        std::set<std::string> struck;
        for (const StoreItemDefinition* item : IAPManager::Instance->GetCatalog()->Items()) {
            const std::optional<StoreItemView> view = Store().GetItem(item->Id());
            // An item that is not on view or shows no struck price is passed over here; if it
            // should have shown one, the comparison of the sets below finds it missing.
            if (!view || view->Strike.empty()) continue;
            struck.insert(item->Id());
            const StoreItemView reference = Store().GetItem(item->Presentation()->ReferenceItem).value();
            EXPECT_EQ(view->Strike, "<s>" + reference.Price + "</s>") << item->Id();
            EXPECT_EQ(view->CurrencyCode, reference.CurrencyCode) << item->Id();
        }
        EXPECT_EQ(struck, striking);
    }
}

TEST_F(ShippedStoreTest, TheRemoteFileChangesTheLayout) {
    Files::Replace(LocalRemoteConfig::kFileName, R"({"store_layout_v1": {"version": 1, "tabs": [{"id": "default"}],
        "items": [{"id": "daily_gift", "tabId": "default"}]}})");
    std::string firstCard;
    // The first card is read as the store announces itself, which shows that the remote layout is
    // in force by then and not swapped in later. The subscription is kept in a variable so that it
    // lasts through the launch.
    const Subscription ready = IAPManager::OnServiceReady.Subscribe(
        [&](IStoreService& store) { firstCard = store.GetItems("default").at(0).Id; });
    Launch();
    EXPECT_EQ(firstCard, "daily_gift");
    // With the shipped layout this trigger does open a pop-up; here it gives none, though the
    // remote file lists no pop-ups of its own.
    EXPECT_FALSE(Store().TryGetPopup("special_offer_gems", 0));
}

}  // namespace
}  // namespace pitchmoor
