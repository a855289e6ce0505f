#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"
#include "engine/math/decimal.h"

namespace pitchmoor {

enum class StoreProductType { Consumable = 0, NonConsumable = 1 };

constexpr auto EnumNames(StoreProductType) {
    using enum StoreProductType;
    return std::to_array<EnumName<StoreProductType>>({{Consumable, "Consumable"}, {NonConsumable, "NonConsumable"}});
}

/// A product as the game registers it with the platform.
struct ProductDefinition {
    std::string id;
    StoreProductType type = StoreProductType::Consumable;

    template <class Archive>
    void Fields(Archive& field) {
        field("id", id);
        field("type", type);
    }
};

/// A product as the platform sells it.
struct PlatformProduct {
    ProductDefinition definition;
    bool availableToPurchase = false;
    Decimal price;
    std::string priceText;
    std::string currencyCode;
};

/// A paid order. It is pending, and delivered again and again, until the game confirms it.
struct PlatformOrder {
    std::string transactionId;
    std::vector<ProductDefinition> cart;

    template <class Archive>
    void Fields(Archive& field) {
        field("transactionId", transactionId);
        field("cart", cart);
    }
};

struct PlatformOrders {
    std::vector<PlatformOrder> pending;
    std::vector<PlatformOrder> confirmed;
};

/// Why the platform did not take an order. `PaymentFailed` is a payment that was declined; `StorageFailed` an order
/// that the platform could not keep on the device, for which nothing was charged.
enum class OrderFailure {
    Cancelled,
    Busy,
    NotForSale,
    AlreadyOwned,
    AwaitingConfirmation,
    NoCheckout,
    PaymentFailed,
    StorageFailed
};

constexpr auto EnumNames(OrderFailure) {
    using enum OrderFailure;
    return std::to_array<EnumName<OrderFailure>>({{Cancelled, "Cancelled"},
                                                  {Busy, "Busy"},
                                                  {NotForSale, "NotForSale"},
                                                  {AlreadyOwned, "AlreadyOwned"},
                                                  {AwaitingConfirmation, "AwaitingConfirmation"},
                                                  {NoCheckout, "NoCheckout"},
                                                  {PaymentFailed, "PaymentFailed"},
                                                  {StorageFailed, "StorageFailed"}});
}

struct FailedOrder {
    std::vector<ProductDefinition> cart;
    OrderFailure reason = OrderFailure::Cancelled;
    std::string details;
};

/// The platform's in-app purchase service. Requests return at once and are answered through the events.
class IStoreController {
public:
    using RestoreCallback = std::function<void(bool success, const std::string& error)>;

    Signal<const std::vector<PlatformProduct>&> OnProductsFetched;
    Signal<const std::string& /*error*/> OnProductsFetchFailed;
    Signal<const PlatformOrders&> OnPurchasesFetched;
    Signal<const std::string& /*error*/> OnPurchasesFetchFailed;
    Signal<const PlatformOrder&> OnPurchasePending;
    Signal<const FailedOrder&> OnPurchaseFailed;
    Signal<const std::string& /*description*/> OnStoreDisconnected;

    virtual ~IStoreController() = default;

    /// Throws when the service cannot be reached.
    virtual Routine Connect() = 0;
    virtual bool IsConnected() const = 0;

    virtual void FetchProducts(std::vector<ProductDefinition> definitions) = 0;
    /// Among the products that were fetched.
    virtual const PlatformProduct* FindProduct(std::string_view id) const = 0;

    virtual void Purchase(const std::string& productId) = 0;
    virtual void FetchPurchases() = 0;
    virtual void ConfirmPurchase(const PlatformOrder& order) = 0;
    virtual void RestoreTransactions(RestoreCallback done) = 0;
};

}  // namespace pitchmoor
