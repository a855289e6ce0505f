#pragma once

#include <cstdint>
#include <string>

#include "economy/offers/offer_snapshot.h"

namespace pitchmoor {

/// What the offers remember of this installation, in the preferences: sessions, playtime, purchases, tags, and how
/// often each offer was shown and turned down. Whatever writes also saves.
class OfferCounters {
public:
    // Sessions
    void BeginSession();
    /// Gathers playtime, and stores it every half minute.
    void AddPlaytime(double seconds);
    void SaveSession();
    /// Fills in the fields that come from the counters and tags.
    void Describe(OfferPopupPlayerSnapshot& player, std::int64_t now) const;

    // Tags
    static void SetAttribution(OfferAttribution attribution);
    static void SetCountry(const std::string& countryCode);
    static void SetExperimentGroup(const std::string& group);
    static std::string GetExperimentGroup();
    static void SetRefundOrChargeback(bool flagged);

    // Purchases
    static void RecordPurchase(const std::string& itemId, double price);
    /// Replaces the total.
    static void RecordLifetimeSpendCorrection(double amount);
    static bool WasPurchased(const std::string& itemId);
    static bool PurchasedSameItemRecently(const OfferPopupRule& rule);

    // Shows
    static void RecordShow(const OfferPopupRule& rule);
    static void RecordDismissal(const OfferPopupRule& rule);
    static bool PassesCaps(const OfferPopupRule& rule);
    static int GetGlobalShowsToday();
    static bool WasSeen(const std::string& itemId);

private:
    void SavePlaytime();

    /// 0 in the first session.
    std::int64_t _previousSessionUtc = 0;
    /// Seconds that are not stored yet.
    double _sessionPlaytime = 0;
};

}  // namespace pitchmoor
