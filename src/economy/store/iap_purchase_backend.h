#pragma once

#include <map>
#include <string>
#include <vector>

#include "economy/store/purchase_backend.h"
#include "engine/core/lifetime.h"

namespace pitchmoor {

/// Buys through the `IStoreController` of the scene, and holds its pending orders until the store confirms them.
class IapPurchaseBackend : public IPurchaseBackend, private Lifetime {
public:
    bool IsConnected() const override { return _controller && _controller->IsConnected(); }
    Routine InitializeAsync(std::vector<BackendProductDefinition> products) override;
    void Purchase(const std::string& sku) override;
    void ConfirmPurchase(const std::string& transactionId) override;
    void RestorePurchases() override;

private:
    void SubscribeToController();
    void HandleProductsFetched(const std::vector<PlatformProduct>& products);
    void HandlePurchasesFetched(const PlatformOrders& orders);
    void HandlePurchasesFetchFailed(const std::string& error);
    void HandlePendingOrder(const PlatformOrder& order);
    void HandleFailedOrder(const FailedOrder& order);

    std::map<std::string, PlatformOrder> _pendingOrders;
    IStoreController* _controller = nullptr;
    /// The platform has restored, and the next fetch of the orders finishes the restore.
    bool _restoreAwaitingPurchases = false;
    std::vector<Subscription> _subscriptions;
};

}  // namespace pitchmoor
