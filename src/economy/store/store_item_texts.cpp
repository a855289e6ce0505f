/*
 * Fills the texts of an item's view from its authored texts, the platform product and the
 * comparison price. The price, strike and savings texts are made first, because they become
 * parameters that the authored texts can quote. The remaining texts are then resolved with those
 * parameters, and the savings chip comes after the subtitle and description that it takes as
 * input. The helpers return an empty text where a product or a comparison is lacking.
 */
#include "economy/store/store_item_texts.h"

#include <algorithm>

#include "economy/store/store_item_definition.h"
#include "economy/store/store_texts.h"
#include "economy/store/store_timers.h"

namespace pitchmoor {
namespace {

using Texts = StoreLocalization;

// A free gift's label depends on its advert flag alone and ignores the product. An item for sale
// has an empty label as long as there is no product.
std::string GetPriceLabel(const StoreItemDefinition& item, const StoreProductInfo* product) {
    if (const auto* gift = item.FreeGift())
        return Texts::TranslateTerm(gift->RequiresRewardedAd ? "watchad" : "store/free");
    return product ? product->LocalizedPrice : "";
}

std::string GetStrikeText(const StorePresentationSection& presentation, const StoreProductInfo* product,
                          Decimal strikeValue) {
    // The product is needed for its currency code. The strike value is compared with 0 and not
    // with the price, so a value equal to the price is still struck through.
    if (!product || strikeValue <= Decimal()) return {};
    const std::string struck =
        "<s>" + PriceText::Format(strikeValue, product->CurrencyCode, Texts::ActiveCulture()) + "</s>";
    const std::string prefix = Texts::Resolve(presentation.StrikePrefixText, presentation.StrikePrefix);
    // A prefix stands on its own line above the struck price.
    return IsBlank(prefix) ? struck : prefix + '\n' + struck;
}

std::string GetSavingsText(const StorePresentationSection& presentation, const StoreProductInfo* product,
                           Decimal strikeValue) {
    // Savings need a strike value above the price: at a price of 5, a value of 5 gives no text and
    // 8 gives one.
    if (!presentation.ShowYouSave || !product || strikeValue <= product->Price) return {};
    return Texts::TranslateTerm("store/you_save",
                                {.Save = PriceText::Savings(product->Price, strikeValue, product->CurrencyCode)});
}

double GetHours(const StoreItemDefinition& item) {
    // A timer takes precedence over a gift's cooldown, and an item with neither gives 0.
    if (!item.HasTimer()) return item.IsFreeGift() ? item.FreeGift()->CooldownHours : 0;
    using Hours = std::chrono::duration<double, std::chrono::hours::period>;
    // The division keeps fractions, so 10:00 to 11:30 gives 1.5. An end before the start would be
    // negative and becomes 0, as does an invalid end after a start past 1970.
    return std::max(0.0, Hours(std::chrono::seconds(item.TimerEndUnix() - item.TimerStartUnix())).count());
}

StoreTextParameters BuildTextParameters(const StoreItemDefinition& item, const std::string& price,
                                        const std::string& worth, const std::string& savings) {
    return {.Gems = Texts::FormatNumber(item.GetGemAmount()),
            .Price = price,
            .Worth = worth,
            .Save = savings,
            .Hours = Texts::FormatNumber(Decimal::FromDouble(GetHours(item)), 0)};
}

std::string BuildRewardsSummary(const StoreItemDefinition& item) {
    std::vector<std::string> lines;
    for (const StoreReward* reward : item.GetRewards()) {
        std::string line = Texts::ResolveSummary(*reward);
        // A reward without a summary is left out, so that it makes no empty line.
        if (!IsBlank(line)) lines.push_back(std::move(line));
    }
    return Join(lines, "\n");
}

// A waiting gift comes first, then a waiting daily deal, then the item's own timer. The first two
// branches read sections that are null for other kinds, so they rely on the readiness tests being
// false for their own kind alone.
std::string GetTimerPrefix(const StoreItemDefinition& item, const StoreTextParameters& parameters) {
    if (!StoreTimers::IsGiftReady(item)) {
        return Texts::Resolve(item.FreeGift()->CooldownPrefixText, item.FreeGift()->CooldownPrefix, parameters);
    }
    if (!StoreTimers::IsDailyDealReady(item)) {
        return Texts::Resolve(item.DailyDeal()->AvailabilityPrefixText, item.DailyDeal()->AvailabilityPrefix,
                              parameters);
    }
    return Texts::Resolve(item.TimerPrefixText(), item.TimerPrefix(), parameters);
}

}  // namespace

void FillItemTexts(StoreItemView& view, const StoreItemDefinition& item, const StoreProductInfo* product,
                   Decimal strikeValue, const std::string& badgeTerm) {
    // The section is null when switched off, so the caller must have made sure that the item has a
    // presentation.
    const StorePresentationSection& presentation = *item.Presentation();
    view.Price = GetPriceLabel(item, product);
    view.Strike = GetStrikeText(presentation, product, strikeValue);

    // Reads `view.Price` and `view.Strike`, which must be written by now. The savings text goes in
    // as a parameter only; `view.Savings` is set from the chip below.
    const StoreTextParameters parameters =
        BuildTextParameters(item, view.Price, view.Strike, GetSavingsText(presentation, product, strikeValue));
    view.Subtitle = Texts::Resolve(presentation.SubtitleText, presentation.Subtitle, parameters);
    view.Description = Texts::Resolve(presentation.DescriptionText, presentation.Description, parameters);
    // Moved above the two lines before it, this would receive whatever subtitle and description
    // the view held earlier.
    view.Savings = Texts::ResolveChip(item, view.Subtitle, view.Description, view.Strike, parameters);
    view.Badge = IsBlank(badgeTerm) ? Texts::Resolve(presentation.BadgeText, presentation.Badge, parameters)
                                    : Texts::TranslateTerm(badgeTerm, parameters);
    view.Title = Texts::Resolve(presentation.TitleText, presentation.Title, parameters);
    view.RewardsSummary = BuildRewardsSummary(item);
    view.TimerPrefix = GetTimerPrefix(item, parameters);
}

}  // namespace pitchmoor
