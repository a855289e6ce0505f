#pragma once

#include <optional>
#include <string_view>

#include "economy/offers/offer_snapshot.h"

namespace pitchmoor {

struct StoreItemView;
struct StorePurchaseResult;

/// A rule as it is offered, and the player it was chosen for.
struct OfferPopupSelection {
    OfferPopupRule Rule;
    OfferPopupPlayerSnapshot Snapshot;
};

/// One step on the way from an eligible offer to its purchase.
struct OfferFunnelStep {
    std::string_view stage;
    std::optional<double> dwellSeconds;
    const StoreItemView* item = nullptr;
    const StorePurchaseResult* result = nullptr;
};

/// Sends the analytics event "offer_popup_<stage>".
void LogOfferFunnel(const OfferFunnelStep& step, const OfferPopupSelection& offer,
                    const OfferPopupRuleDocument& document);

}  // namespace pitchmoor
