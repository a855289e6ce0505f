/*
 * Checks the catalog validator's messages and the helpers that write the store's texts:
 * countdowns, localized terms with placeholders, percentages and exact prices. The first test
 * feeds in one catalog with many mistakes and expects the whole list of messages in order. The
 * text tests compare single results, and several of them switch the language first to compare its
 * own wording.
 */
#include "economy/store/store_catalog.h"

#include <tuple>

#include <gmock/gmock.h>

#include "economy/store/store_catalog_validator.h"
#include "economy/store/store_texts.h"
#include "economy/views/offer_popups.h"
#include "engine/text/formats.h"
#include "engine/text/localization.h"
#include "support/engine_test.h"

namespace pitchmoor {
namespace {

using namespace std::chrono_literals;
using StoreCatalogTest = EngineTest;
using StoreTextsTest = EngineTest;

TEST_F(StoreCatalogTest, ValidatorReportsEveryProblemInOrder) {
    // The first item names no kind and so is a gem pack, which is why its offer rule may name an
    // item that does not exist without being reported.
    const StoreCatalog catalog("test", R"({"items": [
        {"name": "first", "identity": {"id": "a"}, "storeBinding": {"playSku": "x"}, "hasPresentation": false,
         "offerRules": {"showIfOwned": ["not checked on a gem pack"]}},
        null,
        {"name": "blank", "rewards": null},
        {"name": "second", "identity": {"id": "a", "kind": "Bundle"}, "storeBinding": {"playSku": "x"},
         "presentation": {"cardTemplateId": "c", "titleText": "t", "referenceItem": "A"},
         "offerRules": {"hideIfOwnsAny": ["", "a"], "showIfOwned": ["gone"]}},
        {"identity": {"id": "gift", "kind": "FreeGift"}, "storeBinding": {"playSku": "x"}, "hasPresentation": false,
         "hasTimer": true, "timerStart": {"month": 2, "day": 30}, "timerEnd": {"month": 257}}]})");

    // Ids are compared by case, so A does not find a. Month 257 is refused although it would turn
    // into 1, a valid month, if it were cut to one byte. The clash over SKU x names just the first
    // two items, since the free gift does not count as selling it.
    EXPECT_THAT(StoreCatalogValidator::GetErrors(&catalog),
                testing::ElementsAre(
                    "Catalog contains a missing definition reference.", "blank: Identity id is required.",
                    "blank: Play SKU is required.", "blank: Card template id is required.",
                    "blank: Presentation title or title term is required.", "blank: Rewards section is required.",
                    "Duplicate item id 'a'.", "Duplicate SKU 'x' on 'first' and 'second'.",
                    "second: strike reference 'A' is not in the catalog.",
                    "second: hideIfOwnsAny contains a missing reference.",
                    "second: showIfOwned reference 'gone' is not in the catalog.",
                    "gift: Free gift reward is required.", "gift: Timer start is invalid.",
                    "gift: Timer end is invalid.", "gift: Timer end must be after timer start."));
    // Of two items with one id the lookup gives the first. The blank item has no id, yet an empty
    // one does not find it.
    EXPECT_EQ(catalog.TryGetItem("a")->Name(), "first");
    EXPECT_EQ(catalog.TryGetItem(""), nullptr);
    EXPECT_EQ(catalog.GetItemsWithSku("x").size(), 2u);
}

TEST_F(StoreTextsTest, CountdownShowsItsTwoLargestUnits) {
    const std::pair<std::chrono::seconds, const char*> cases[] = {{26h + 5min, "1d 02h"}, {24h, "1d 00h"},
                                                                  {5h + 7min, "5h 07m"},  {7min + 5s, "7m 05s"},
                                                                  {42s, "42s"},           {-3s, "0s"}};
    // A blank prefix adds nothing in front. 26 h 5 min becomes 1 day and 2 hours with the minutes
    // dropped; the second unit is kept even at zero and padded to two digits, and a negative time
    // counts as 0s.
    for (const auto& [remaining, text] : cases) EXPECT_EQ(StoreCountdownText::Format(remaining, " "), text);
    EXPECT_EQ(StoreCountdownText::Format(1s, "Ends in"), "Ends in 1s");

    const std::tuple<const char*, const char*, const char*> languages[] = {{"Dutch", "1 d 02 u", "7 min 05 s"},
                                                                           {"Spanish", "1 d 02 h", "7 min 05 s"}};
    for (const auto& [language, days, minutes] : languages) {
        ASSERT_TRUE(Localization::SetLanguage(language));
        EXPECT_EQ(StoreCountdownText::Format(26h + 5min, ""), days) << language;
        EXPECT_EQ(StoreCountdownText::Format(7min + 5s, ""), minutes) << language;
    }
}

TEST_F(StoreTextsTest, OverridesComeFirstAndOnlyGivenPlaceholdersAreFilled) {
    EXPECT_EQ(StoreLocalization::Resolve("  ", "store/you_save", {.Save = ""}), "You save ");
    // The gems are filled in before the hours, so a placeholder inside the gems' text is filled in
    // too. No price is given, and its placeholder stays as it is.
    EXPECT_EQ(StoreLocalization::Resolve("{GEMS} for {PRICE}", "store/free", {.Gems = "{HOURS}", .Hours = "5"}),
              "5 for {PRICE}");
    EXPECT_EQ(StoreLocalization::TranslateTerm("no such term"), "");
}

TEST_F(StoreTextsTest, DiscountsArePercentagesAsTheLanguageWritesThem) {
    const std::tuple<const char*, double, const char*> tags[] = {
        {"en", 25, "-25%"}, {"en", 12.5, "-12.5%"},       {"en", 12.46, "-12.5%"},
        {"en", 0, ""},      {"es", 12.5, "-12,5\u00a0%"},
    };
    for (const auto& [language, percent, tag] : tags) {
        ASSERT_TRUE(Localization::SetLanguage(language));
        // One decimal at most, rounded: 12.46 becomes 12.5, while 25 shows none. Zero gives no tag
        // at all.
        EXPECT_EQ(FormatDiscount(percent), tag) << language << " " << percent;
    }
    const std::pair<const char*, double> terms[] = {{"store/starter_pack_discount", 60},
                                                    {"store/captains_bundle_discount", 20}};
    for (const Language& language : Localization::GetSupportedLanguages()) {
        ASSERT_TRUE(Localization::SetLanguage(language.code));
        for (const auto& [term, percent] : terms) {
            // Each translation has to carry the 60 or the 20 in the style that its own language
            // gives a percentage.
            EXPECT_THAT(StoreLocalization::TranslateTerm(term), testing::HasSubstr(FormatPercent(percent, 0)))
                << language.code << " " << term;
        }
    }
}

TEST_F(StoreTextsTest, PricesAreExact) {
    // As doubles, 1.15 * 0.1 falls just short of the half cent.
    EXPECT_EQ(PriceText::Scale(Decimal::FromDouble(1.15), "usd", Decimal::FromDouble(0.1)), "$0.12");
    // 4.99 - 1.99 = 3.00, the price coming first and the full price second. A full price below the
    // price saves nothing rather than a negative amount.
    EXPECT_EQ(PriceText::Savings(Decimal::FromCents(199), Decimal::FromDouble(4.99), "EUR"), "€3.00");
    EXPECT_EQ(PriceText::Savings(Decimal::FromCents(499), Decimal::FromCents(199), "USD"), "$0.00");
    // Amounts far beyond the range end at one same value, so the product does not wrap.
    EXPECT_EQ(Decimal::FromDouble(1e300) * Decimal::FromDouble(1e300), Decimal::FromDouble(1e200));
}

}  // namespace
}  // namespace pitchmoor
