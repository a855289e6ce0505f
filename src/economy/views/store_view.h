#pragma once

#include <vector>

#include "economy/views/store_card_view.h"
#include "shell/settable.h"

namespace pitchmoor {

class EnergyStoreDisplay;
class StoreItemDisplay;

/// The store screen, with tabs for gems, the live challenges and the shops. A `TabContainer` opens it at a tab.
class StoreView : public Component, public ISettable {
public:
    explicit StoreView(Node& node);

    void SetData(const ScreenData& data) override;
    /// The content of the challenges tab, inside the page's scroll.
    Node& GetChallengeSlot() const { return *_challengeSlot; }

    // Nothing limits how often these pay, so the screen has no button for them.
    static void BihourlyGift(int amount) { DailyGift(amount); }
    static void DailyGift(int amount);
    static void WatchAdAndGetRewards();

private:
    void OnEnable() override;
    void OnDisable() override;

    Element BuildGemsTab();
    Element BuildShopTab();
    void HandleServiceReady(IStoreService& service);
    void RebuildCards();
    void FillShops();
    void RefreshChallengeList();
    void RefreshChallengeIndicator();

    TabMenu* _tabMenu = nullptr;
    CardTemplateRegistry _cardTemplates;
    Node* _iapCardRoot = nullptr;
    Node* _challengeSlot = nullptr;
    Node* _liveChallengeCompletedIndicator = nullptr;
    StoreItemDisplay* _storeItemDisplay = nullptr;
    EnergyStoreDisplay* _energyShop = nullptr;

    IStoreService* _storeService = nullptr;
    std::vector<Subscription> _serviceEvents;
    bool _hasOpenedStore = false;
};

}  // namespace pitchmoor
