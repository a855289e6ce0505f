#pragma once

#include <memory>
#include <optional>
#include <string>

#include "career/balance.h"
#include "economy/adverts/admob_ad_manager.h"
#include "economy/offers/offer_counters.h"
#include "economy/offers/offer_funnel.h"
#include "economy/offers/offer_rule_book.h"
#include "engine/core/component.h"
#include "shell/canvas_key.h"

namespace pitchmoor {

class IStoreService;
class OfferPopupViewBase;
class StoreCatalog;
class StoreItemDefinition;

/// Turns the game's events into offer pop-ups: one at a time, and at most one that counts in a session and in a day.
/// Whatever returns a bool here returns whether it put a pop-up on screen.
class OfferPopupSystem : public Component, public IGemShortageListener, public IAdEndListener {
public:
    struct Settings {
        /// A missing view only fails the offers that need it.
        OfferPopupViewBase* _bundlePopup = nullptr;
        OfferPopupViewBase* _gemPackagePopup = nullptr;
        std::string _starterPackItemId;
        double _midSpendThreshold = 10;
        double _highSpendThreshold = 50;
    };

    /// The first one that was created; a later one destroys its node.
    static inline OfferPopupSystem* Instance = nullptr;

    OfferPopupSystem(Node& node, Settings settings) : Component(node), _settings(std::move(settings)) {}

    // Triggers
    /// Remembers the cost, and makes an offer when the gems do not cover it.
    bool TryShowNotEnoughGemsOffer(int requiredCost);
    void SetNextDesiredGemCost(int cost) override { TryShowNotEnoughGemsOffer(cost); }
    bool NotifyAdEnded() override { return TryShow(OfferPopupTrigger::AfterAd); }
    bool NotifyBeforeMatch() { return TryShow(OfferPopupTrigger::BeforeMatch); }
    bool NotifyMatchEnded() { return TryShow(OfferPopupTrigger::AfterMatch); }
    bool NotifyEndOfSeason() { return TryShow(OfferPopupTrigger::EndOfSeason); }
    bool NotifyLevelUp() { return TryShow(OfferPopupTrigger::LevelUp); }
    bool TriggerEvent(std::string_view eventName) { return TryShow(OfferPopupTrigger::CustomEvent, eventName); }

    /// The tags in it are set through `OfferCounters`.
    OfferPopupPlayerSnapshot CaptureSnapshot() const;
    /// Closes the pop-up and forgets that this session has had one.
    void ResetTestSessionState();

private:
    using Selection = std::shared_ptr<const OfferPopupSelection>;

    // Life and triggers: offer_popup_system.cpp
    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void OnDestroy() override;
    Routine LoadRules();
    void BindStore(IStoreService& service);
    void HandleScreenChanged(CanvasKey screen);
    void HandleBalanceChanged(int oldValue, int newValue, BalanceType type);
    void TryShowOnOpening();
    bool TryShow(OfferPopupTrigger trigger, std::optional<std::string_view> eventName = {});
    OfferStarterPackState GetStarterPackState(std::int64_t now) const;

    // The open pop-up: offer_popup_system_presentation.cpp
    bool Show(const OfferPopupRule& rule, const OfferPopupPlayerSnapshot& snapshot);
    OfferPopupViewBase* SelectView(const OfferPopupRule& rule, const StoreItemDefinition& definition) const;
    Routine CommitSeenAfter(double seconds);
    void CommitSeen(const OfferPopupRule& rule);
    void BuyActive();
    void StartActivePurchase(const OfferPopupRule& rule);
    void DismissActive(double dwellSeconds);
    void CloseActive();
    void HandlePurchaseSucceeded(const StorePurchaseResult& result);
    void HandlePurchaseFailed(const StorePurchaseResult& result);
    Selection GetPurchaseSelection(const std::string& itemId) const;
    double GetActiveDwellSeconds() const;
    std::optional<double> GetPurchaseLatencySeconds() const;
    void ClearPendingPurchase() { _pendingPurchaseSelection = nullptr; }
    void Log(const OfferFunnelStep& step, const OfferPopupSelection& offer) const;

    Settings _settings;
    OfferRuleBook _rules;
    OfferCounters _counters;
    const StoreCatalog* _catalog = nullptr;
    IStoreService* _store = nullptr;
    Subscription _purchaseSucceeded;
    Subscription _purchaseFailed;

    Selection _activeSelection;
    OfferPopupViewBase* _activeView = nullptr;
    RoutineHandle _seenRoutine;
    double _activeShownAt = 0;
    bool _activeSeenCommitted = false;
    /// It may outlive its pop-up.
    Selection _pendingPurchaseSelection;
    double _pendingPurchaseClickedAt = 0;

    int _nextDesiredGemCost = 0;
    bool _shownThisSession = false;
    bool _rulesLoaded = false;
};

}  // namespace pitchmoor
