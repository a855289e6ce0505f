#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "economy/store/purchase_backend.h"
#include "economy/store/store_analytics.h"
#include "economy/store/store_catalog.h"
#include "economy/store/store_layout.h"
#include "economy/store/store_service.h"

namespace pitchmoor {

class EntitlementService;
class StoreLayoutProvider;

/// Pays out what was bought or claimed.
class IStoreRewardGranter {
public:
    virtual ~IStoreRewardGranter() = default;

    /// True once every reward is granted. A second call for the same transaction pays nothing and returns true.
    virtual bool TryGrant(const std::string& transactionId, const StoreItems& items) = 0;
};

/// The store service. It grants an order, then records it, and only then confirms it: an order that stops half-way is
/// delivered again by the platform, and the granter does not pay it twice.
class StoreManager : public IStoreService {
public:
    StoreManager(const StoreCatalog& catalog, IPurchaseBackend& backend, EntitlementService& entitlements,
                 StoreLayoutProvider& layoutProvider, IStoreRewardGranter& rewardGranter,
                 std::unique_ptr<IStoreAnalytics> analytics = nullptr);

    Routine InitializeAsync() override;

    bool TryBuy(std::string_view itemId, std::string placement) override;
    void RestorePurchases() override { _backend.RestorePurchases(); }
    bool IsUnreachable() const override { return _connectionTried && !_backend.IsConnected(); }

    std::vector<StoreTabView> GetTabs() const override;
    std::vector<StoreItemView> GetItems(std::string_view tabId) const override;
    std::optional<StoreItemView> GetItem(std::string_view itemId) const override;
    std::optional<StorePopupView> TryGetPopup(std::string_view trigger, int count) const override;
    void NotifyStoreVisited() override;
    void NotifyOfferShown(const std::string& itemId, const std::string& placement) override;
    bool OwnsDefinitionOrEquivalent(const StoreItemDefinition* item) const override;

private:
    // Buying: store_manager.cpp
    void Subscribe();
    void HandleProductsUpdated(const std::vector<StoreProductInfo>& products);
    void HandleOwnedProducts(const std::set<std::string>& skus);
    void HandlePendingPurchase(const StorePendingPurchase& purchase);
    void HandlePurchaseFailed(const StorePurchaseFailure& failure);
    void HandleRestoreCompleted(bool success, const std::string& error);
    void RaiseAllItemsChanged();
    bool ClaimFreeGift(const StoreItemDefinition& item, const std::string& placement);
    bool GrantAndRecord(const std::string& transactionId, const StoreItems& items);
    void PublishSuccess(const StoreItemDefinition& item, const std::string& transactionId,
                        const std::string& placement);
    void PublishFailure(const StoreItemDefinition* item, std::optional<std::string> transactionId, StoreFailure failure,
                        std::optional<std::string> platformReason = std::nullopt);
    std::string GetPlacement(const std::string& itemId) const;
    const StoreItemDefinition* FindItemWithSku(std::string_view sku) const;
    const StoreProductInfo* FindProduct(const StoreItemDefinition* item) const;

    // Showing: store_manager_views.cpp
    std::optional<StoreItemView> BuildView(const StoreLayoutItem& layoutItem) const;
    bool ShouldDisplay(const StoreItemDefinition& item) const;
    StoreItemState GetState(const StoreItemDefinition& item, const StoreProductInfo* product) const;
    Decimal GetStrikeValue(const StorePresentationSection& presentation, const StoreLayoutItem& layoutItem,
                           const StoreProductInfo& product) const;
    const StoreLayoutItem* GetLayoutItem(std::string_view itemId) const;

    const StoreCatalog& _catalog;
    IPurchaseBackend& _backend;
    EntitlementService& _entitlements;
    StoreLayoutProvider& _layoutProvider;
    IStoreRewardGranter& _rewardGranter;
    std::unique_ptr<IStoreAnalytics> _analytics;
    /// By SKU.
    std::map<std::string, StoreProductInfo> _products;
    std::set<std::string> _ownedSkus;
    /// The items granted since the fetch of the orders under way began, and those that could not be.
    int _grantedInFetch = 0;
    int _owedInFetch = 0;
    std::set<std::string> _purchasingItemIds;
    /// Where each item was last bought from.
    std::map<std::string, std::string> _purchasePlacements;
    std::set<std::string> _shownPlacements;
    std::vector<Subscription> _subscriptions;
    bool _connectionTried = false;
};

}  // namespace pitchmoor
