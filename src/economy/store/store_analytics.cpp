/*
 * Turns each store event into one analytics event and keeps nothing between calls. All of them
 * name the item and placement by the same keys, so a purchase's start can be compared with its
 * outcome.
 */
#include "economy/store/store_analytics.h"

#include "services/analytics.h"

namespace pitchmoor {

void StoreAnalytics::OfferShown(const std::string& itemId, const std::string& placement) {
    Analytics::LogEventUngated("store_offer_shown", {{"item_id", itemId}, {"placement", placement}});
}

void StoreAnalytics::PurchaseStarted(const std::string& itemId, const std::string& placement) {
    Analytics::LogEventUngated("store_purchase_started", {{"item_id", itemId}, {"placement", placement}});
}

// Only a success carries a transaction id.
void StoreAnalytics::PurchaseSucceeded(const std::string& itemId, const std::string& transactionId,
                                       const std::string& placement) {
    Analytics::LogEventUngated("store_purchase_succeeded",
                               {{"item_id", itemId}, {"transaction_id", transactionId}, {"placement", placement}});
}

// The reason is passed on as the caller worded it, so reports group failures by that exact text.
void StoreAnalytics::PurchaseFailed(const std::string& itemId, const std::string& reason,
                                    const std::string& placement) {
    Analytics::LogEventUngated("store_purchase_failed",
                               {{"item_id", itemId}, {"reason", reason}, {"placement", placement}});
}

}  // namespace pitchmoor
