/*
 * Turns one step of an offer's way to purchase into a single analytics event. The parameters are
 * built up in order: the rule, the player as he was when the offer was chosen, then the occasion,
 * and last what this step adds. Details that a step lacks are left out, not sent empty, while the
 * rule and player parameters go with every step so that the events can be compared.
 */
#include "economy/offers/offer_funnel.h"

#include "economy/store/store_service.h"
#include "engine/text/strings.h"
#include "services/analytics.h"

namespace pitchmoor {
namespace {

// Copies the name into a string of its own, which the event parameters can hold.
template <class Enum>
std::string Name(Enum value) {
    return std::string(NameOf(value));
}

// Uses the snapshot taken with the selection and not fresh counters, so all steps logged for one
// selection describe the same player, even after a purchase has changed his totals.
void AddPlayer(EventParameters& parameters, const OfferPopupPlayerSnapshot& player) {
    parameters.insert(parameters.end(), {{"sessions", player.sessionCount},
                                         {"days_install", player.daysSinceInstall},
                                         {"days_last_session", player.daysSinceLastSession},
                                         {"matches", player.matchesPlayed},
                                         {"playtime_min", player.totalPlaytimeMinutes},
                                         {"purchaser", Name(player.purchaserState)},
                                         {"days_purchase", player.daysSinceLastPurchase},
                                         {"lifetime_spend", player.lifetimeSpend},
                                         {"spend_tier", Name(player.spendTier)},
                                         {"starter_state", Name(player.starterPackState)},
                                         {"gems", player.gems},
                                         {"desired_cost", player.nextDesiredGemCost},
                                         {"low_gems", player.lowOnGems ? 1 : 0},
                                         {"platform", player.platform},
                                         {"country", player.country},
                                         {"locale", player.locale},
                                         {"app_version", player.appVersion},
                                         {"attribution", Name(player.attribution)}});
}

// A missing text and a blank one are treated alike: the parameter is not sent.
void AddUnlessBlank(EventParameters& parameters, const char* name, const std::optional<std::string>& value) {
    if (value && !IsBlank(*value)) parameters.push_back({name, *value});
}

// The step's pointers may be null. A purchase result takes precedence over the store item, since
// it tells what happened and not just what was on offer.
void AddStep(EventParameters& parameters, const OfferFunnelStep& step) {
    if (step.dwellSeconds) parameters.push_back({"dwell_seconds", *step.dwellSeconds});
    // With a result priced 4.99 and an item priced 5.99, 4.99 is sent. The item's price is used
    // when there is no result at all, not when the result's price is 0.
    const Decimal price = step.result ? step.result->PriceAmount : step.item ? step.item->PriceAmount : Decimal();
    // A price of 0 is taken as not known and left out.
    if (price > Decimal()) parameters.push_back({"price", price.ToDouble()});
    // Unlike the price, the currency falls back to the item when the result names none.
    if (step.result && step.result->CurrencyCode) {
        AddUnlessBlank(parameters, "currency", step.result->CurrencyCode);
    } else if (step.item) {
        AddUnlessBlank(parameters, "currency", step.item->CurrencyCode);
    }
    // The parameters below exist only for a purchase attempt.
    if (!step.result) return;
    AddUnlessBlank(parameters, "reason", step.result->Reason);
    AddUnlessBlank(parameters, "transaction_id", step.result->TransactionId);
}

}  // namespace

void LogOfferFunnel(const OfferFunnelStep& step, const OfferPopupSelection& offer,
                    const OfferPopupRuleDocument& document) {
    const OfferPopupRule& rule = offer.Rule;
    // The experiment is the rule's own group, or else the document's, or else empty, so this
    // parameter is always present.
    EventParameters parameters{{"rule_id", rule.id},
                               {"rule_version", rule.version},
                               {"item_id", rule.content.itemId},
                               {"experiment", rule.experimentGroup.value_or(document.experimentGroup.value_or(""))}};
    AddPlayer(parameters, offer.Snapshot);
    parameters.push_back({"trigger", Name(rule.timing.trigger)});
    parameters.push_back({"template", Name(rule.content.viewTemplate)});
    // The placement of the purchase itself is preferred over the one the rule asks for.
    parameters.push_back({"placement", step.result ? step.result->Placement : rule.content.placement});
    AddStep(parameters, step);
    // The stage becomes part of the event's name: "shown" would be sent as "offer_popup_shown".
    Analytics::LogEvent("offer_popup_" + std::string(step.stage), parameters);
}

}  // namespace pitchmoor
