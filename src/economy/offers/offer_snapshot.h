#pragma once

#include <string>

#include "economy/offers/offer_popup_rule.h"

namespace pitchmoor {

/// The player as the offer rules see him, taken once for each trigger.
struct OfferPopupPlayerSnapshot {
    int daysSinceInstall = 0;
    int sessionCount = 0;
    int matchesPlayed = 0;
    double totalPlaytimeMinutes = 0;
    int daysSinceLastSession = 0;
    OfferPurchaserState purchaserState = OfferPurchaserState::NeverPurchased;
    /// The largest number there is, for a player who never bought.
    int daysSinceLastPurchase = 0;
    double lifetimeSpend = 0;
    OfferSpendTier spendTier = OfferSpendTier::Low;
    OfferStarterPackState starterPackState = OfferStarterPackState::Unseen;
    int gems = 0;
    int nextDesiredGemCost = 0;
    bool lowOnGems = false;
    std::string platform;
    std::string country;
    std::string locale;
    std::string appVersion;
    OfferAttribution attribution = OfferAttribution::Unknown;
    bool tutorialActive = false;
    bool midMatch = false;
    bool firstSession = false;
    bool refundOrChargeback = false;
};

bool PassesPlayerConditions(const OfferPopupPlayerConditions& wanted, const OfferPopupPlayerSnapshot& player);
bool PassesBlockedMoments(const OfferPopupTiming& timing, const OfferPopupPlayerSnapshot& player);

/// At least the required tier. The player conditions ask for an exact one instead.
constexpr bool MeetsTier(OfferSpendTier actual, OfferSpendTier required) {
    return required == OfferSpendTier::Any || actual >= required;
}

}  // namespace pitchmoor
