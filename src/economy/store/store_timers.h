#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace pitchmoor {

class StoreItemDefinition;

/// The store's windows and cooldowns, which run from moments kept in the preferences as Unix seconds. Only
/// `EnsureInstallTime`, `RewindTimesAhead`, `StartOfferWindow` and the two setters write; the rest only read.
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

    /// Rewinds to now, and saves, each moment of the item that lies ahead of the clock, which was set back or was ahead
    /// then: its claim or its offer's start. A wait or a window is then never longer than its length, and runs down
    /// from here. Until then the getters read such a moment as now.
    static void RewindTimesAhead(const StoreItemDefinition& item);
    /// Begins the window of a time-limited offer whose window has not begun, and saves. True when it began one.
    static bool StartOfferWindow(const StoreItemDefinition& item, std::int64_t now);

    /// 0 until the offer's window has begun.
    static std::int64_t GetOfferStart(const std::string& itemId);
    /// Whether the item is inside its offer window and its timer. An offer whose window has not begun is inside it.
    static bool IsActive(const StoreItemDefinition& item);

    // These two leave saving the preferences to the caller.
    static void SetGiftClaimed(const std::string& itemId, std::int64_t now);
    static void SetDailyDealClaimed(const std::string& itemId, std::int64_t now);

    // These two hold for an item of any other kind.
    static bool IsGiftReady(const StoreItemDefinition& item);
    static bool IsDailyDealReady(const StoreItemDefinition& item);
    static std::int64_t GetGiftReadyAt(const StoreItemDefinition& item, std::int64_t claimedAt);

    /// The time to the item's next change. An offer whose window has not begun has none for its window.
    static std::optional<std::chrono::seconds> GetRemainingTime(const StoreItemDefinition& item);
};

}  // namespace pitchmoor
