/*
 * Defines the choices that offer rules are written in and that players are described by. Most of
 * the enums come with an `EnumNames` overload that pairs each value with its text. The funnel
 * events take their wording from those tables, and reading a stored attribution uses one as a
 * validity check. A new value therefore needs a row in its table as well as a number of its own.
 */
#pragma once

#include "engine/core/enum_names.h"

namespace pitchmoor {

// Rule documents hold these as numbers, so the values are fixed.

enum class OfferPopupTrigger {
    // The default trigger of a rule's timing. Like `StoreOpen` and `CalendarWindow`, it gets no
    // event name from `OfferPopupDefinition::GetEventName`.
    AppOpen = 0,
    StoreOpen = 1,
    BeforeMatch = 2,
    AfterMatch = 3,
    NotEnoughGems = 4,
    EndOfSeason = 5,
    LevelUp = 6,
    CalendarWindow = 7,
    CustomEvent = 8,
    AfterAd = 9
};

// The parameter has no name because its value is not used; its type alone picks the overload.
constexpr auto EnumNames(OfferPopupTrigger) {
    using enum OfferPopupTrigger;
    // `std::to_array` takes the length from the rows, so adding one needs no count to be changed.
    return std::to_array<EnumName<OfferPopupTrigger>>({{AppOpen, "AppOpen"},
                                                       {StoreOpen, "StoreOpen"},
                                                       {BeforeMatch, "BeforeMatch"},
                                                       {AfterMatch, "AfterMatch"},
                                                       {NotEnoughGems, "NotEnoughGems"},
                                                       {EndOfSeason, "EndOfSeason"},
                                                       {LevelUp, "LevelUp"},
                                                       {CalendarWindow, "CalendarWindow"},
                                                       {CustomEvent, "CustomEvent"},
                                                       {AfterAd, "AfterAd"}});
}

// Rules start out with `Auto`, which names no particular layout.
enum class OfferPopupTemplate { Auto = 0, Bundle = 1, GemPackage = 2 };

constexpr auto EnumNames(OfferPopupTemplate) {
    using enum OfferPopupTemplate;
    return std::to_array<EnumName<OfferPopupTemplate>>(
        {{Auto, "Auto"}, {Bundle, "Bundle"}, {GemPackage, "GemPackage"}});
}

// `Any` is the default of a condition. A player described from the counters has one of the others:
// 0 purchases give `NeverPurchased`, 1 gives `PurchasedOnce` and 2 or more give `RepeatBuyer`.
enum class OfferPurchaserState { Any = 0, NeverPurchased = 1, PurchasedOnce = 2, RepeatBuyer = 3 };

constexpr auto EnumNames(OfferPurchaserState) {
    using enum OfferPurchaserState;
    return std::to_array<EnumName<OfferPurchaserState>>({{Any, "Any"},
                                                         {NeverPurchased, "NeverPurchased"},
                                                         {PurchasedOnce, "PurchasedOnce"},
                                                         {RepeatBuyer, "RepeatBuyer"}});
}

enum class OfferSpendTier { Any = 0, Low = 1, Mid = 2, High = 3 };

// These texts go out as "spend_tier" in the funnel events, so a changed one splits the figures for
// that tier.
constexpr auto EnumNames(OfferSpendTier) {
    using enum OfferSpendTier;
    return std::to_array<EnumName<OfferSpendTier>>({{Any, "Any"}, {Low, "Low"}, {Mid, "Mid"}, {High, "High"}});
}

/// `NotBought` is only ever a condition: any state but `Bought`.
enum class OfferStarterPackState { Any = 0, Unseen = 1, Seen = 2, Bought = 3, Expired = 4, NotBought = 5 };

// The player's own state is logged as "starter_state" in these words.
constexpr auto EnumNames(OfferStarterPackState) {
    using enum OfferStarterPackState;
    return std::to_array<EnumName<OfferStarterPackState>>({{Any, "Any"},
                                                           {Unseen, "Unseen"},
                                                           {Seen, "Seen"},
                                                           {Bought, "Bought"},
                                                           {Expired, "Expired"},
                                                           {NotBought, "NotBought"}});
}

// `Any` is the default of a condition, while `Unknown` describes a player for whom no source was
// stored. The number is also kept in the preferences, so renumbering would change the meaning of
// what devices already hold.
enum class OfferAttribution { Any = 0, Unknown = 1, Organic = 2, Paid = 3 };

// A row missing here would make `OfferCounters` read that stored value back as `Unknown`.
constexpr auto EnumNames(OfferAttribution) {
    using enum OfferAttribution;
    return std::to_array<EnumName<OfferAttribution>>(
        {{Any, "Any"}, {Unknown, "Unknown"}, {Organic, "Organic"}, {Paid, "Paid"}});
}

/// A rule with any other value is never shown.
enum class OfferTimezoneBehavior { AbsoluteUtc = 0 };

}  // namespace pitchmoor
