#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/decimal.h"

namespace pitchmoor {

class StoreItemDefinition;
struct StoreReward;

/// The values of "{GEMS}", "{PRICE}", "{WORTH}", "{SAVE}" and "{HOURS}". None leaves the placeholder standing.
struct StoreTextParameters {
    std::optional<std::string> Gems;
    std::optional<std::string> Price;
    std::optional<std::string> Worth;
    std::optional<std::string> Save;
    std::optional<std::string> Hours;
};

/// The texts and numbers of the store and the offers, in the language that the player chose.
struct StoreLocalization {
    /// A locale, such as "en_US".
    static const std::string& ActiveCulture();

    /// Empty for a term that is blank or has no translation.
    static std::string TranslateTerm(std::string_view termKey, const StoreTextParameters& parameters = {});
    static std::string Translate(std::string_view term, const StoreTextParameters& parameters = {}) {
        return TranslateTerm(term, parameters);
    }
    /// The override unless it is blank, else the term's translation.
    static std::string Resolve(std::string_view textOverride, std::string_view term,
                               const StoreTextParameters& parameters = {});
    /// The reward's line, with its amount for {GEMS}.
    static std::string ResolveSummary(const StoreReward& reward);
    static std::string ResolveChip(const StoreItemDefinition& item, const std::string& subtitle,
                                   const std::string& description, const std::string& strikeThroughValue,
                                   const StoreTextParameters& parameters = {});

    static std::string ApplyParameters(std::string_view text, const StoreTextParameters& parameters);
    static std::string Replace(std::string_view text, std::string_view token, const std::optional<std::string>& value);
    static std::string ReplaceIfPresent(std::string_view text, std::string_view token,
                                        const std::optional<std::string>& replacement) {
        return Replace(text, token, replacement);
    }

    static std::string FormatNumber(std::int64_t value);
    static std::string FormatNumber(Decimal value, int decimalPlaces);
};

/// Amounts of real money, in a culture's pattern with the symbol of their own currency.
struct PriceText {
    /// An empty culture is the neutral one.
    static std::string Format(Decimal amount, std::string_view isoCurrencyCode, std::string_view culture);
    /// Never below zero.
    static std::string Savings(Decimal storePrice, Decimal strikePrice, std::string_view isoCurrencyCode);
    static std::string Scale(Decimal storePrice, std::string_view isoCurrencyCode, Decimal multiplier);
    /// The price of another item, as the one that a price undercuts: zero where the two are in different currencies,
    /// whose figures do not compare.
    static Decimal Comparable(Decimal otherPrice, std::string_view otherCurrencyCode, std::string_view isoCurrencyCode);
    static std::string ResolveCurrencySymbol(std::string_view isoCurrencyCode, std::string_view culture);
};

/// The label of a countdown.
struct StoreCountdownText {
    /// "1d 02h", "5h 07m", "7m 05s" or "42s", after the prefix if there is one.
    static std::string Format(std::chrono::seconds remaining, std::string_view prefix = {});
};

}  // namespace pitchmoor
