#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "economy/store/store_service.h"
#include "services/purchases/store_controller.h"

namespace pitchmoor {

struct BackendProductDefinition {
    std::string ItemId;
    std::string Sku;
    StoreProductType ProductType = StoreProductType::Consumable;
};

struct StoreProductInfo {
    std::string Sku;
    bool Available = false;
    Decimal Price;
    std::string LocalizedPrice;
    std::string CurrencyCode;
};

struct StorePendingPurchase {
    std::string TransactionId;
    std::vector<std::string> Skus;
};

struct StorePurchaseFailure {
    std::optional<std::string> Sku;
    StoreFailure Kind = StoreFailure::Unnamed;
    /// The platform's own name for a reason that it gave, which is written out in place of the kind's.
    std::optional<std::string> PlatformReason;
    std::string Details;
};

/// The store's one contact with whatever takes the player's money. It never confirms an order on its own.
class IPurchaseBackend {
public:
    Signal<> Connected;
    Signal<const std::vector<StoreProductInfo>&> ProductsUpdated;
    /// The SKUs of all the non-consumables that were bought: the first news of every fetch of the orders.
    Signal<const std::set<std::string>&> OwnedProductsUpdated;
    /// Raised again, at later starts too, until the order is confirmed.
    Signal<const StorePendingPurchase&> PurchasePending;
    Signal<const std::string& /*transactionId*/> PurchaseConfirmed;
    Signal<const StorePurchaseFailure&> PurchaseFailed;
    /// A successful restore ends the fetch of the orders that it made, after their pending ones.
    Signal<bool /*success*/, const std::string& /*error*/> RestoreCompleted;

    virtual ~IPurchaseBackend() = default;

    virtual bool IsConnected() const = 0;
    /// Ends when the products have been asked for, or the connection has failed.
    virtual Routine InitializeAsync(std::vector<BackendProductDefinition> products) = 0;
    /// May raise `PurchaseFailed` before it returns.
    virtual void Purchase(const std::string& sku) = 0;
    virtual void ConfirmPurchase(const std::string& transactionId) = 0;
    virtual void RestorePurchases() = 0;
};

}  // namespace pitchmoor
