#pragma once

#include <optional>
#include <string_view>

#include "economy/offers/offer_snapshot.h"
#include "economy/store/store_catalog.h"
#include "economy/store/store_service.h"

namespace pitchmoor {

/// A free gift of gems that is claimed by watching an advert.
bool IsRewardedGemGift(const StoreItemDefinition& item);

/// Decides which rules may be offered on one occasion. It lives no longer than that.
struct OfferSelector {
    const OfferPopupRuleDocument& document;
    const StoreCatalog& catalog;
    const IStoreService& store;
    const OfferPopupPlayerSnapshot& snapshot;
    OfferPopupTrigger trigger;
    std::optional<std::string_view> eventName;
    bool shownThisSession;

    /// In the document's order, each with the item that it would offer.
    std::vector<OfferPopupRule> FindCandidates() const;
    /// The document's fallback rule, whatever its own trigger.
    std::optional<OfferPopupRule> FindFallback() const;
    static bool RanksBefore(const OfferPopupRule& a, const OfferPopupRule& b);

private:
    std::optional<OfferPopupRule> PrepareRule(OfferPopupRule rule) const;
    const StoreItemDefinition* FindAvailableRewardedGemGift(int shortfall) const;
    const StoreItemDefinition* FindCheapestSufficientGemPackage(int shortfall) const;

    bool IsEligible(const OfferPopupRule& rule, bool ignoreTrigger) const;
    bool MatchesExperiment(const OfferPopupRule& rule) const;
    bool MatchesTrigger(const OfferPopupTiming& timing) const;
    bool CanSell(const OfferPopupRule& rule) const;
    bool IsAvailable(const std::string& itemId) const;
};

}  // namespace pitchmoor
