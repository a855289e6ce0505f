#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace pitchmoor {

class StoreItemDefinition;

/// The store's windows and cooldowns, which run from moments kept in the preferences as Unix seconds.
struct StoreTimers {
    static inline const std::string InstallTimeKey = "norvane_store_install_unix";
    // Each of these is followed by an item id.
    static inline const std::string OfferStartKeyPrefix = "norvane_store_visit_offer_start_";
    static inline const std::string GiftClaimKeyPrefix = "norvane_store_gift_claim_";
    static inline const std::string DailyDealClaimKeyPrefix = "norvane_store_daily_deal_claim_";

    static void EnsureInstallTime();
    /// Now, when none is stored.
    static std::int64_t GetInstallTime();
    /// 0, not less, while the clock reads earlier than the install time.
    static double GetDaysSinceInstall();

    /// 0 until the offer's window has begun. As with the claim times, a start ahead of the clock is rewound to now and
    /// saved.
    static std::int64_t GetOrRewindOfferStart(const std::string& itemId);
    static std::int64_t GetOrCreateOfferStart(const std::string& itemId, std::int64_t now);
    /// Whether the item is inside its offer window and its timer.
    static bool IsActive(const StoreItemDefinition& item);

    // These two leave saving the preferences to the caller.
    static void SetGiftClaimed(const std::string& itemId, std::int64_t now);
    static void SetDailyDealClaimed(const std::string& itemId, std::int64_t now);

    // These two hold for an item of any other kind.
    static bool IsGiftReady(const StoreItemDefinition& item);
    static bool IsDailyDealReady(const StoreItemDefinition& item);
    static std::int64_t GetGiftReadyAt(const StoreItemDefinition& item, std::int64_t claimedAt);

    /// The time to the item's next change. Asking starts the window of a time-limited offer.
    static std::optional<std::chrono::seconds> GetRemainingTime(const StoreItemDefinition& item);
};

}  // namespace pitchmoor
