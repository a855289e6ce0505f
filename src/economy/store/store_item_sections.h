/*
 * Holds the plain data sections that make up a store item, with the enums they use. Each section
 * hands its members to an archive under fixed JSON keys, so a new member needs a line there, and a
 * renamed key no longer fits existing data. The sections store what is authored without judging
 * it; the checks lie with the item and the catalog validator.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "economy/store/store_reward.h"
#include "engine/core/clock.h"
#include "engine/text/strings.h"
#include "services/purchases/store_controller.h"

namespace pitchmoor {

// The kind decides which sections an item exposes: a gem pack has no offer rules, a free gift has
// no store binding, and the free gift and daily deal sections belong to their own kinds. The
// values skip 3.
enum class StoreItemKind { GemPack = 0, StarterPack = 1, DailyDeal = 2, Bundle = 4, FreeGift = 5, Custom = 6 };

// The table is written by hand, so a new kind needs its own entry here.
constexpr auto EnumNames(StoreItemKind) {
    using enum StoreItemKind;
    return std::to_array<EnumName<StoreItemKind>>({{GemPack, "GemPack"},
                                                   {StarterPack, "StarterPack"},
                                                   {DailyDeal, "DailyDeal"},
                                                   {Bundle, "Bundle"},
                                                   {FreeGift, "FreeGift"},
                                                   {Custom, "Custom"}});
}

// Each mode has its own test in `StoreFreeGiftSection`, so with a third mode both tests would
// return false for it.
enum class FreeGiftCooldownMode { FromClaim = 0, DailyUtcHour = 1 };

constexpr auto EnumNames(FreeGiftCooldownMode) {
    using enum FreeGiftCooldownMode;
    return std::to_array<EnumName<FreeGiftCooldownMode>>({{FromClaim, "FromClaim"}, {DailyUtcHour, "DailyUtcHour"}});
}

struct StoreIdentitySection {
    std::string Id;
    // The default is the one kind that is not offer-like, so an item that keeps it has its offer
    // rules ignored.
    StoreItemKind Kind = StoreItemKind::GemPack;
    /// For the author only.
    std::string Note;

    template <class Archive>
    void Fields(Archive& field) {
        field("id", Id);
        field("kind", Kind);
        field("note", Note);
    }
};

/// The platform product through which an item is sold.
struct StoreBindingSection {
    // Validation reports a blank SKU on any item but a free gift, and a SKU that two items share.
    std::string PlaySku;
    StoreProductType ProductType = StoreProductType::Consumable;

    template <class Archive>
    void Fields(Archive& field) {
        field("playSku", PlaySku);
        field("productType", ProductType);
    }
};

// The list may be empty: validation objects only when the whole section is absent.
struct StoreRewardsSection {
    std::vector<StoreReward> Items;

    template <class Archive>
    void Fields(Archive& field) {
        field("items", Items);
    }
};

/// When an offer is shown at all.
struct StoreOfferRulesSection {
    /// The offer shows only for `VisibleForHours` from its first display.
    bool LimitVisibilityTime = false;
    double VisibleForHours = 24;
    int MinDaysSinceInstall = 0;
    /// 0 or less for no maximum.
    int MaxDaysSinceInstall = 0;
    /// Both lists hold item ids.
    std::vector<std::string> HideIfOwnsAny;
    // The catalog validator reports a blank id, or one that the catalog lacks, in this list and in
    // the one above.
    std::vector<std::string> ShowIfOwned;
    // Makes the item count as sold once even if its product is consumable, but only while its
    // offer rules are in force.
    bool OneTime = false;

    // With a minimum of 7, the values 0, 7 and 30 pass and 6 does not. 0 passes whatever the
    // minimum, because it sets no maximum.
    bool IsValidMaximum(int value) const { return value == 0 || value >= MinDaysSinceInstall; }

    template <class Archive>
    void Fields(Archive& field) {
        field("limitVisibilityTime", LimitVisibilityTime);
        field("visibleForHours", VisibleForHours);
        field("minDaysSinceInstall", MinDaysSinceInstall);
        field("maxDaysSinceInstall", MaxDaysSinceInstall);
        field("hideIfOwnsAny", HideIfOwnsAny);
        field("showIfOwned", ShowIfOwned);
        field("oneTime", OneTime);
    }
};

/// What a free gift gives, and how often.
struct StoreFreeGiftSection {
    /// The widget that offers the gift shows the advert; the store does not check it.
    bool RequiresRewardedAd = true;
    FreeGiftCooldownMode CooldownMode = FreeGiftCooldownMode::FromClaim;
    // Also supplies the hours that the item's texts can quote, in either cooldown mode, unless the
    // item has a timer.
    double CooldownHours = 0;
    int DailyResetHourUtc = 0;
    // This term and the text below are resolved together, and serve as the timer prefix while the
    // gift is not ready.
    std::string CooldownPrefix;
    std::string CooldownPrefixText;
    // Its absence is an error on a free gift. When present, it comes after the entries of the
    // rewards section.
    std::optional<StoreReward> Reward;

    bool UsesClaimCooldown() const { return CooldownMode == FreeGiftCooldownMode::FromClaim; }
    bool UsesDailyReset() const { return CooldownMode == FreeGiftCooldownMode::DailyUtcHour; }
    bool HasCooldownPrefixTerm() const { return !IsBlank(CooldownPrefix); }

    template <class Archive>
    void Fields(Archive& field) {
        field("requiresRewardedAd", RequiresRewardedAd);
        field("cooldownMode", CooldownMode);
        field("cooldownHours", CooldownHours);
        field("dailyResetHourUtc", DailyResetHourUtc);
        field("cooldownPrefix", CooldownPrefix);
        field("cooldownPrefixText", CooldownPrefixText);
        field("reward", Reward);
    }
};

// An item of any other kind may carry this data, but its accessor then returns null.
struct StoreDailyDealSection {
    /// How long the deal is unavailable after a purchase.
    double CooldownHours = 24;
    // Resolved together with the text below as the timer prefix while the deal is not ready.
    std::string AvailabilityPrefix;
    std::string AvailabilityPrefixText;

    bool HasAvailabilityPrefixTerm() const { return !IsBlank(AvailabilityPrefix); }

    template <class Archive>
    void Fields(Archive& field) {
        field("cooldownHours", CooldownHours);
        field("availabilityPrefix", AvailabilityPrefix);
        field("availabilityPrefixText", AvailabilityPrefixText);
    }
};

/// An authored moment in UTC, which need not be a valid one.
struct SerializableUtcDateTime {
    // The defaults form a valid moment, 2026-01-01 00:00:00. A timer whose start and end both keep
    // them fails only because the end is not after the start.
    int year = 2026;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    std::optional<UtcTime> TryGetDateTime() const;
    /// 0 when it is invalid.
    std::int64_t ToUnixSeconds() const;

    template <class Archive>
    void Fields(Archive& field) {
        field("year", year);
        field("month", month);
        field("day", day);
        field("hour", hour);
        field("minute", minute);
        field("second", second);
    }
};

}  // namespace pitchmoor
