/*
 * Turns start-up, screen changes, gem balance changes and season ends into triggers that are
 * matched against the offer rules. A pop-up needs both the loaded rules and the store service,
 * which may arrive in either order. TryShow is the gate that the triggers pass: it takes a
 * snapshot of the player, lets an OfferSelector pick the rules that fit, and hands the best one to
 * Show. The offer on screen stays in _activeSelection and blocks further triggers until it is
 * closed.
 */
#include "economy/offers/offer_popup_system.h"

#include <algorithm>

#include "career/game_manager.h"
#include "career/time_controller.h"
#include "economy/offers/offer_selector.h"
#include "economy/store/iap_manager.h"
#include "engine/core/clock.h"
#include "engine/core/scene.h"
#include "engine/io/preferences.h"
#include "engine/platform/application.h"
#include "engine/text/strings.h"
#include "shell/navigation.h"
#include "shell/tutorial.h"

namespace pitchmoor {
namespace {

// Without a GameManager the count comes from the stored preference, so a snapshot can still be
// taken.
int GetGems() {
    return GameManager::Instance ? GameManager::Instance->GetBalance().GetBalance(BalanceType::Gem)
                                 : Preferences::GetInt(Balance::kGemsKey);
}

int GetMatchesPlayed() {
    return GameManager::Instance && GameManager::Instance->GetMyPlayer()
               ? GameManager::Instance->GetRecord().GetTotalGames()
               : 0;
}

bool IsTutorialActive() {
    return (Navigation::Instance && Navigation::Instance->IsLegacyCreatePlayerFlowActive()) || Scene::Find<Tutorial>();
}

bool IsMidMatch() {
    return Navigation::Instance && Navigation::Instance->GetCurrentScreenString() == NameOf(CanvasKey::Match);
}

}  // namespace

void OfferPopupSystem::OnCreate() {
    // A duplicate leaves before BeginSession, so it does not start a second session in the
    // counters.
    if (Instance) return GetNode().Destroy();
    Instance = this;
    _counters.BeginSession();
    // A mobile system can kill a paused app without a quit event, so the session is saved at the
    // pause too.
    Listen(Application::OnPause, [this](bool paused) {
        if (paused) _counters.SaveSession();
    });
    Listen(Application::OnQuit, &_counters, &OfferCounters::SaveSession);
}

void OfferPopupSystem::OnStart() {
    Listen(IAPManager::OnServiceReady, this, &OfferPopupSystem::BindStore);
    Listen(Navigation::OnScreenChanged, this, &OfferPopupSystem::HandleScreenChanged);
    Listen(Balance::OnBalanceChanged, this, &OfferPopupSystem::HandleBalanceChanged);
    Listen(TimeController::OnSeasonEnded, this, &OfferPopupSystem::NotifyEndOfSeason);
    // The service may have been ready before the listener above was added, so it is also bound
    // directly.
    if (IAPManager::Service) BindStore(*IAPManager::Service);
    StartRoutine(LoadRules());
}

void OfferPopupSystem::Update() {
    _counters.AddPlaytime(Time::RealDeltaTime());
}

void OfferPopupSystem::OnDestroy() {
    // A duplicate that is being destroyed must leave the pointer to the surviving system alone.
    if (Instance == this) Instance = nullptr;
}

Routine OfferPopupSystem::LoadRules() {
    // The book goes into its member first, because LoadAsync fills the document of the very object
    // it is called on.
    _rules = OfferRuleBook::FromAssets();
    co_await _rules.LoadAsync();
    _rulesLoaded = true;
    TryShowOnOpening();
}

// Sets _store and _catalog together, which is why other methods test _store alone before they use
// either. IAPManager::Instance must exist by then.
void OfferPopupSystem::BindStore(IStoreService& service) {
    _store = &service;
    _catalog = IAPManager::Instance->GetCatalog();
    _purchaseSucceeded = service.PurchaseSucceeded.Subscribe(this, &OfferPopupSystem::HandlePurchaseSucceeded);
    _purchaseFailed = service.PurchaseFailed.Subscribe(this, &OfferPopupSystem::HandlePurchaseFailed);
    TryShowOnOpening();
}

void OfferPopupSystem::HandleScreenChanged(CanvasKey screen) {
    if (screen == CanvasKey::StoreMenu) TryShow(OfferPopupTrigger::StoreOpen);
    if (screen == CanvasKey::Prematch) NotifyBeforeMatch();
    if (screen == CanvasKey::Postmatch) NotifyMatchEnded();
}

// Reacts to the new balance and not to the direction of the change: with a desired cost of 100, a
// rise from 20 to 60 gems still triggers an offer, while reaching 100 does not. A cost of 0 means
// that nothing is wanted.
void OfferPopupSystem::HandleBalanceChanged(int /*oldValue*/, int newValue, BalanceType type) {
    if (type == BalanceType::Gem && _nextDesiredGemCost > 0 && newValue < _nextDesiredGemCost) {
        TryShow(OfferPopupTrigger::NotEnoughGems);
    }
}

bool OfferPopupSystem::TryShowNotEnoughGemsOffer(int requiredCost) {
    // The cost is kept even if no pop-up appears, so a later balance change can trigger the offer.
    // A negative cost becomes 0.
    _nextDesiredGemCost = std::max(0, requiredCost);
    return GetGems() < _nextDesiredGemCost && TryShow(OfferPopupTrigger::NotEnoughGems);
}

// Clears the session flag but not the counters, so today's global limit and the caps of each rule
// still hold.
void OfferPopupSystem::ResetTestSessionState() {
    CloseActive();
    _shownThisSession = false;
}

// LoadRules and BindStore both end here. Whichever finishes first is turned away by TryShow, since
// the other half is still absent; the second gets past that check.
void OfferPopupSystem::TryShowOnOpening() {
    if (!TryShow(OfferPopupTrigger::AppOpen)) TryShow(OfferPopupTrigger::CalendarWindow);
}

bool OfferPopupSystem::TryShow(OfferPopupTrigger trigger, std::optional<std::string_view> eventName) {
    const OfferPopupRuleDocument& document = _rules.Document();
    if (!_rulesLoaded || !_store || _activeSelection || !document.enabled || document.killSwitch) return false;

    const OfferPopupPlayerSnapshot snapshot = CaptureSnapshot();
    const OfferSelector selector{document, *_catalog, *_store, snapshot, trigger, eventName, _shownThisSession};
    const std::vector<OfferPopupRule> candidates = selector.FindCandidates();
    for (const OfferPopupRule& candidate : candidates) Log({.stage = "eligible"}, {candidate, snapshot});

    // RanksBefore puts the better rule first, so the minimum is the best. If Show cannot present
    // it, the next step is the fallback rule, not the runner-up.
    const auto best = std::ranges::min_element(candidates, OfferSelector::RanksBefore);
    if (best != candidates.end() && Show(*best, snapshot)) return true;
    const std::optional<OfferPopupRule> fallback = selector.FindFallback();
    return fallback && Show(*fallback, snapshot);
}

OfferPopupPlayerSnapshot OfferPopupSystem::CaptureSnapshot() const {
    const std::int64_t now = Clock::UnixNow();
    OfferPopupPlayerSnapshot player;
    // This comes first because the spend tier below reads lifetimeSpend. With the default
    // thresholds a spend of 50 is High, 10 is Mid and 9.99 is Low.
    _counters.Describe(player, now);
    player.matchesPlayed = GetMatchesPlayed();
    player.spendTier = player.lifetimeSpend >= _settings._highSpendThreshold  ? OfferSpendTier::High
                       : player.lifetimeSpend >= _settings._midSpendThreshold ? OfferSpendTier::Mid
                                                                              : OfferSpendTier::Low;
    player.starterPackState = GetStarterPackState(now);
    player.gems = GetGems();
    player.nextDesiredGemCost = _nextDesiredGemCost;
    player.lowOnGems = _nextDesiredGemCost > 0 && player.gems < _nextDesiredGemCost;
    player.platform = Application::GetPlatformName();
    player.locale = Application::GetLocale();
    player.appVersion = Application::GetVersion();
    player.tutorialActive = IsTutorialActive();
    player.midMatch = IsMidMatch();
    return player;
}

// The order of the checks decides: owning the pack outranks an expired offer, and expiry outranks
// having seen it. A blank item id counts as Unseen.
OfferStarterPackState OfferPopupSystem::GetStarterPackState(std::int64_t now) const {
    using enum OfferStarterPackState;
    const std::string& itemId = _settings._starterPackItemId;
    if (IsBlank(itemId)) return Unseen;
    if (_store && _store->OwnsDefinitionOrEquivalent(_catalog->TryGetItem(itemId))) return Bought;

    const auto& rules = _rules.Document().rules;
    const auto rule = std::ranges::find_if(rules, [&](const auto& each) { return each->content.itemId == itemId; });
    // Zero stands for no end, also when no rule sells the pack. With an end of 1000 the offer is
    // still open at 999 and Expired at 1000, the same edge that the selector's time window uses.
    const std::int64_t end = rule == rules.end() ? 0 : (*rule)->timing.endUtc;
    if (end > 0 && now >= end) return Expired;
    return OfferCounters::WasSeen(itemId) ? Seen : Unseen;
}

}  // namespace pitchmoor
