/*
 * Puts a chosen offer on screen and follows it until it is dismissed, bought or closed. Show
 * stores the selection, opens a view and starts a timer that counts the offer as seen once it has
 * stayed long enough. A click on buy copies the selection into _pendingPurchaseSelection, so the
 * store's later answer can be matched to the offer even after the pop-up has gone. Each stage is
 * logged with the selection it belongs to, so logging comes before the state is cleared.
 */
#include <algorithm>

#include "economy/offers/offer_popup_system.h"
#include "economy/offers/offer_selector.h"
#include "economy/store/iap_manager.h"
#include "economy/views/offer_popups.h"

namespace pitchmoor {
namespace {

constexpr const char* kAdvertRewardType = "offer_popup_gems";

bool GivesOnlyGems(const StoreItemDefinition& item) {
    const std::vector<const StoreReward*> rewards = item.GetRewards();
    // all_of is true for an empty list, so an item without rewards has to be ruled out separately.
    return !rewards.empty() && std::ranges::all_of(rewards, &StoreReward::AsGems);
}

}  // namespace

bool OfferPopupSystem::Show(const OfferPopupRule& rule, const OfferPopupPlayerSnapshot& snapshot) {
    const StoreItemDefinition* definition = _catalog->TryGetItem(rule.content.itemId);
    const std::optional<StoreItemView> item = _store->GetItem(rule.content.itemId);
    OfferPopupViewBase* view = definition && item ? SelectView(rule, *definition) : nullptr;
    // Nothing has been changed up to here, so after a false TryShow can go on to its fallback with
    // a clean state.
    if (!view) return false;

    for (OfferPopupViewBase* other : {_settings._bundlePopup, _settings._gemPackagePopup}) {
        if (other && other != view) other->Hide();
    }
    // The selection owns copies of the rule and snapshot, because the caller's candidates are gone
    // once TryShow returns.
    _activeSelection = std::make_shared<OfferPopupSelection>(OfferPopupSelection{rule, snapshot});
    _activeView = view;
    _activeSeenCommitted = false;
    _activeShownAt = Time::RealNow();
    view->Show({*item, *definition, rule, *_store}, Guard([this] { BuyActive(); }),
               Guard([this](double dwellSeconds) { DismissActive(dwellSeconds); }));
    Log({.stage = "shown", .item = &*item}, *_activeSelection);
    _seenRoutine = StartRoutine(CommitSeenAfter(rule.caps.dwellThresholdSeconds));
    return true;
}

OfferPopupViewBase* OfferPopupSystem::SelectView(const OfferPopupRule& rule,
                                                 const StoreItemDefinition& definition) const {
    const OfferPopupTemplate wanted = rule.content.viewTemplate;
    // Auto judges by the rewards: gems alone use the gem package view, and a mix or an empty list
    // uses the bundle view. An explicit template overrides this.
    const bool gemPackage =
        wanted == OfferPopupTemplate::Auto ? GivesOnlyGems(definition) : wanted == OfferPopupTemplate::GemPackage;
    return gemPackage ? _settings._gemPackagePopup : _settings._bundlePopup;
}

Routine OfferPopupSystem::CommitSeenAfter(double seconds) {
    // A negative threshold waits 0 seconds. CloseActive stops this routine, so _activeSelection is
    // still set when the wait ends.
    co_await RealSeconds(static_cast<float>(std::max(0.0, seconds)));
    CommitSeen(_activeSelection->Rule);
    Log({.stage = "qualified_view", .dwellSeconds = GetActiveDwellSeconds()}, *_activeSelection);
}

// Counts a pop-up once, whether the timer, the dismissal or the purchase gets here first. The
// session flag is set here and not in Show, so with a threshold of 3 seconds an offer closed after
// 1 second does not use up the session.
void OfferPopupSystem::CommitSeen(const OfferPopupRule& rule) {
    if (std::exchange(_activeSeenCommitted, true)) return;
    OfferCounters::RecordShow(rule);
    _shownThisSession = true;
}

void OfferPopupSystem::BuyActive() {
    // This shared copy, which the advert's callback captures too, keeps the rule alive if the
    // pop-up closes in the meantime.
    const Selection offer = _activeSelection;
    if (!offer) return;
    const double dwell = GetActiveDwellSeconds();
    Log({.stage = "buy_clicked", .dwellSeconds = dwell}, *offer);
    // Set before the purchase starts, because the store may answer from within that call and its
    // handler looks here for the offer.
    _pendingPurchaseSelection = offer;
    _pendingPurchaseClickedAt = Time::RealNow();
    // A gift that requires an advert is claimed from the advert's callback; other items go
    // straight to the store.
    if (!IsRewardedGemGift(*_catalog->TryGetItem(offer->Rule.content.itemId))) return StartActivePurchase(offer->Rule);

    AdmobAdManager* adverts = AdmobAdManager::Instance;
    if (adverts && adverts->IsRewardedReady()) {
        return adverts->ShowRewardedAdForGems(Guard([this, offer] { StartActivePurchase(offer->Rule); }),
                                              kAdvertRewardType);
    }
    // Asks for an advert for a later try. The pop-up stays open, so the player can press the
    // button again.
    if (adverts) adverts->LoadRewardedAd();
    Log({.stage = "purchase_start_failed", .dwellSeconds = dwell}, *offer);
    ClearPendingPurchase();
}

void OfferPopupSystem::StartActivePurchase(const OfferPopupRule& rule) {
    const bool started = BuyOrSayWhy(*_store, rule.content.itemId, rule.content.placement);
    // The store may have answered already, and then there is nothing left to report.
    if (!_pendingPurchaseSelection) return;
    // The time runs from the click and includes an advert: a click at 100 and a start at 130 log
    // 30 seconds.
    Log({.stage = started ? "purchase_started" : "purchase_start_failed", .dwellSeconds = GetPurchaseLatencySeconds()},
        *_pendingPurchaseSelection);
    if (!started) ClearPendingPurchase();
}

void OfferPopupSystem::DismissActive(double dwellSeconds) {
    if (!_activeSelection) return;
    // This reference points into the active selection, so it must not be used after CloseActive.
    const OfferPopupRule& rule = _activeSelection->Rule;
    Log({.stage = "maybe_later_clicked", .dwellSeconds = dwellSeconds}, *_activeSelection);
    // A dismissal below the threshold is logged but counts neither as a show nor as a dismissal.
    if (dwellSeconds >= rule.caps.dwellThresholdSeconds) {
        CommitSeen(rule);
        OfferCounters::RecordDismissal(rule);
    }
    CloseActive();
}

void OfferPopupSystem::CloseActive() {
    // The timer is stopped before the selection is dropped, since it would dereference that
    // selection on waking. A pending purchase is left untouched.
    std::exchange(_seenRoutine, {}).Stop();
    if (_activeView) std::exchange(_activeView, nullptr)->Hide();
    _activeSelection = nullptr;
    _activeSeenCommitted = false;
}

void OfferPopupSystem::HandlePurchaseSucceeded(const StorePurchaseResult& result) {
    // Purchases made outside a pop-up are recorded as well; the rest applies to offers alone.
    OfferCounters::RecordPurchase(result.ItemId, result.PriceAmount.ToDouble());
    const Selection offer = GetPurchaseSelection(result.ItemId);
    if (!offer) return;
    const bool isActive = offer == _activeSelection;
    // CommitSeen marks whichever pop-up is open, so it must not run for an offer whose pop-up has
    // already closed.
    if (isActive) CommitSeen(offer->Rule);
    Log({.stage = "purchase_succeeded", .dwellSeconds = GetPurchaseLatencySeconds(), .result = &result}, *offer);
    if (isActive) CloseActive();
    ClearPendingPurchase();
}

// The pop-up, if still open, stays so that the player can try again.
void OfferPopupSystem::HandlePurchaseFailed(const StorePurchaseResult& result) {
    const Selection offer = GetPurchaseSelection(result.ItemId);
    if (!offer) return;
    Log({.stage = "purchase_failed", .dwellSeconds = GetPurchaseLatencySeconds(), .result = &result}, *offer);
    ClearPendingPurchase();
}

OfferPopupSystem::Selection OfferPopupSystem::GetPurchaseSelection(const std::string& itemId) const {
    // The pending offer comes first, as it carries the click. The active one also matches when its
    // item is bought elsewhere, and then there is no latency to report.
    for (const Selection& offer : {_pendingPurchaseSelection, _activeSelection}) {
        if (offer && offer->Rule.content.itemId == itemId) return offer;
    }
    return nullptr;
}

double OfferPopupSystem::GetActiveDwellSeconds() const {
    return Time::RealNow() - _activeShownAt;
}

std::optional<double> OfferPopupSystem::GetPurchaseLatencySeconds() const {
    // The click time is not reset when a purchase ends, so without a pending selection it would be
    // stale.
    if (!_pendingPurchaseSelection) return std::nullopt;
    return Time::RealNow() - _pendingPurchaseClickedAt;
}

void OfferPopupSystem::Log(const OfferFunnelStep& step, const OfferPopupSelection& offer) const {
    LogOfferFunnel(step, offer, _rules.Document());
}

}  // namespace pitchmoor
