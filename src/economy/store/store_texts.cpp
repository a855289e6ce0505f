/*
 * Builds the texts that the store shows, from localization terms, overrides, numbers and prices. A
 * text is picked first, the override before the term, and its placeholders are filled afterwards,
 * so both kinds may carry them. Numbers, savings and scaled prices follow the active culture,
 * while the plain price and symbol calls take the culture from their caller. No state is kept
 * here, so a change of language shows at the next call.
 */
#include "economy/store/store_texts.h"

#include <algorithm>

#include <fmt/core.h>

#include "economy/store/store_item_definition.h"
#include "engine/text/formats.h"
#include "engine/text/localization.h"
#include "engine/text/strings.h"

namespace pitchmoor {
namespace {

std::string_view OrNeutral(std::string_view culture) {
    return culture.empty() ? "en" : culture;
}

// Adds up the base and the bonus over all gem rewards, so rewards of 500 + 50 and 100 + 20 give
// "600 + 70", followed by the chip's own text unless that is blank. It dereferences the
// presentation unchecked; `ResolveChip` has returned before this call when there is none.
std::string GemBaseAndBonusChip(const StoreItemDefinition& item, const StoreTextParameters& parameters) {
    std::int64_t base = 0;
    std::int64_t bonus = 0;
    if (const StoreRewardsSection* rewards = item.Rewards()) {
        for (const StoreReward& reward : rewards->Items) {
            if (const GemReward* gems = reward.AsGems()) {
                base += gems->BaseAmount;
                bonus += gems->BonusAmount;
            }
        }
    }
    const std::string sum = StoreLocalization::FormatNumber(base) + " + " + StoreLocalization::FormatNumber(bonus);
    const std::string suffix =
        StoreLocalization::Resolve(item.Presentation()->ChipText, item.Presentation()->Chip, parameters);
    return IsBlank(suffix) ? sum : sum + " " + suffix;
}

// Each unit is the whole count, cut down and not rounded, and the remainder is taken only for the
// smaller unit shown. For 93784 seconds there are 1563 minutes, 26 hours and 1 day, so the text
// gets 1 day and 26 % 24 = "02" hours; the 3 minutes and 4 seconds left over are dropped.
std::string TwoLargestUnits(std::int64_t seconds) {
    const std::int64_t minutes = seconds / 60;
    const std::int64_t hours = minutes / 60;
    const std::int64_t days = hours / 24;
    const auto whole = [](std::int64_t value) { return std::to_string(value); };
    const auto padded = [](std::int64_t value) { return fmt::format("{:02}", value); };
    if (days > 0) {
        return Localization::Translate("store/countdown_days", {{"DAYS", whole(days)}, {"HOURS", padded(hours % 24)}});
    }
    if (hours > 0) {
        return Localization::Translate("store/countdown_hours",
                                       {{"HOURS", whole(hours)}, {"MINUTES", padded(minutes % 60)}});
    }
    if (minutes > 0) {
        return Localization::Translate("store/countdown_minutes",
                                       {{"MINUTES", whole(minutes)}, {"SECONDS", padded(seconds % 60)}});
    }
    return Localization::Translate("store/countdown_seconds", {{"SECONDS", whole(seconds)}});
}

}  // namespace

const std::string& StoreLocalization::ActiveCulture() {
    return Localization::GetCurrentLanguage().locale;
}

std::string StoreLocalization::TranslateTerm(std::string_view termKey, const StoreTextParameters& parameters) {
    // The lookup comes first, so a term without a translation yields an empty text that callers
    // can hide.
    return Localization::HasTerm(termKey) ? ApplyParameters(Localization::Translate(termKey), parameters) : "";
}

std::string StoreLocalization::Resolve(std::string_view textOverride, std::string_view term,
                                       const StoreTextParameters& parameters) {
    return IsBlank(textOverride) ? TranslateTerm(term, parameters) : ApplyParameters(textOverride, parameters);
}

std::string StoreLocalization::ResolveSummary(const StoreReward& reward) {
    // Only {GEMS} is given, so any other placeholder in a summary is left standing.
    return Resolve(reward.SummaryText, reward.SummaryTerm, {.Gems = FormatNumber(reward.TotalAmount())});
}

// The three texts come in already resolved and are returned untouched; the parameters serve the
// gem chip alone. Empty means that no chip is shown.
std::string StoreLocalization::ResolveChip(const StoreItemDefinition& item, const std::string& subtitle,
                                           const std::string& description, const std::string& strikeThroughValue,
                                           const StoreTextParameters& parameters) {
    const StorePresentationSection* presentation = item.Presentation();
    if (!presentation || !presentation->ShowChip) return {};
    switch (presentation->ChipContent) {
        case StoreChipContent::Subtitle: return subtitle;
        case StoreChipContent::Description: return description;
        case StoreChipContent::StrikeThroughValue: return strikeThroughValue;
        case StoreChipContent::GemBaseAndBonus: return GemBaseAndBonusChip(item, parameters);
    }
    return {};
}

// The tokens are filled one after another in this order, so a value that itself contains a later
// token has it filled too: "{PRICE}" inside the Gems value is replaced, "{GEMS}" inside the Price
// value is not.
std::string StoreLocalization::ApplyParameters(std::string_view text, const StoreTextParameters& parameters) {
    std::string filled = Replace(text, "{GEMS}", parameters.Gems);
    filled = Replace(filled, "{PRICE}", parameters.Price);
    filled = Replace(filled, "{WORTH}", parameters.Worth);
    filled = Replace(filled, "{SAVE}", parameters.Save);
    return Replace(filled, "{HOURS}", parameters.Hours);
}

std::string StoreLocalization::Replace(std::string_view text, std::string_view token,
                                       const std::optional<std::string>& value) {
    // An empty string is still a value and removes the token, unlike none.
    return value ? ReplaceAll(text, token, *value) : std::string(text);
}

std::string StoreLocalization::FormatNumber(std::int64_t value) {
    return FormatCount(value, ActiveCulture());
}

std::string StoreLocalization::FormatNumber(Decimal value, int decimalPlaces) {
    return FormatDecimal(value.ToDouble(), std::max(0, decimalPlaces), ActiveCulture());
}

std::string PriceText::Format(Decimal amount, std::string_view isoCurrencyCode, std::string_view culture) {
    return FormatCurrency(amount.ToCents(), isoCurrencyCode, OrNeutral(culture));
}

std::string PriceText::Savings(Decimal storePrice, Decimal strikePrice, std::string_view isoCurrencyCode) {
    // With a strike price of 9.99 and a store price of 4.99 this is 5.00. A strike price at or
    // below the store price, including the zero from `Comparable`, gives zero.
    return Format(std::max(Decimal(), strikePrice - storePrice), isoCurrencyCode, StoreLocalization::ActiveCulture());
}

std::string PriceText::Scale(Decimal storePrice, std::string_view isoCurrencyCode, Decimal multiplier) {
    return Format(storePrice * multiplier, isoCurrencyCode, StoreLocalization::ActiveCulture());
}

Decimal PriceText::Comparable(Decimal otherPrice, std::string_view otherCurrencyCode,
                              std::string_view isoCurrencyCode) {
    // The codes match whatever their case, so "usd" and "USD" are one currency. No conversion is
    // made.
    return EqualsIgnoreCase(otherCurrencyCode, isoCurrencyCode) ? otherPrice : Decimal();
}

std::string PriceText::ResolveCurrencySymbol(std::string_view isoCurrencyCode, std::string_view culture) {
    return GetCurrencySymbol(isoCurrencyCode, OrNeutral(culture));
}

std::string StoreCountdownText::Format(std::chrono::seconds remaining, std::string_view prefix) {
    // A countdown that has run out reads as 0 seconds, never as a negative time.
    const std::string countdown = TwoLargestUnits(std::max<std::int64_t>(0, remaining.count()));
    return IsBlank(prefix) ? countdown : fmt::format("{} {}", prefix, countdown);
}

}  // namespace pitchmoor
