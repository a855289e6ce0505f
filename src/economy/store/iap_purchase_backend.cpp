/*
 * Translates between the platform's store controller and the signals of the purchase backend.
 * Start-up is a chain: connect, fetch the products, and when they arrive fetch the orders, which
 * yield the owned products and the pending purchases. A pending order waits in `_pendingOrders`
 * until `ConfirmPurchase` takes it out. A restore joins the same chain at the fetch of the orders,
 * and `_restoreAwaitingPurchases` tells that fetch that it has a restore to answer.
 */
#include "economy/store/iap_purchase_backend.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/text/strings.h"

namespace pitchmoor {
namespace {

/// What the store makes of the platform's reason. A declined payment says nothing of the device's storage.
StoreFailure KindOf(OrderFailure reason) {
    switch (reason) {
        case OrderFailure::AwaitingConfirmation: return StoreFailure::AwaitingConfirmation;
        case OrderFailure::StorageFailed: return StoreFailure::OrderNotStored;
        case OrderFailure::Cancelled:
        case OrderFailure::Busy:
        case OrderFailure::NotForSale:
        case OrderFailure::AlreadyOwned:
        case OrderFailure::NoCheckout:
        case OrderFailure::PaymentFailed: break;
    }
    // Every reason that leaves the switch by `break` ends here, so the store sees one kind for
    // them, and `HandleFailedOrder` passes the precise name along.
    return StoreFailure::Refused;
}

auto WarnThat(std::string_view mishap) {
    return [mishap](const std::string& reason) { Log::Warning("The purchase service {}: {}", mishap, reason); };
}

}  // namespace

Routine IapPurchaseBackend::InitializeAsync(std::vector<BackendProductDefinition> products) {
    _controller = Scene::Find<IStoreController>();
    try {
        // Thrown inside the `try` so that a missing controller and a failed connection end alike:
        // with a warning, no `Connected` and no fetch.
        if (!_controller) throw std::runtime_error("This device has none.");
        // Subscribing comes before connecting, so that nothing raised during the connection is
        // missed.
        SubscribeToController();
        co_await _controller->Connect();
    } catch (const std::exception& error) {
        WarnThat("could not be connected")(error.what());
        co_return;
    }
    Connected.Raise();

    std::vector<ProductDefinition> definitions;
    for (const BackendProductDefinition& product : products) {
        if (!IsBlank(product.Sku)) definitions.push_back({product.Sku, product.ProductType});
    }
    _controller->FetchProducts(std::move(definitions));
}

void IapPurchaseBackend::SubscribeToController() {
    const auto listen = [this](auto& signal, auto... listener) {
        _subscriptions.push_back(signal.Subscribe(listener...));
    };
    // Starting from an empty list keeps a repeated initialization from piling up subscriptions.
    _subscriptions.clear();
    listen(_controller->OnProductsFetched, this, &IapPurchaseBackend::HandleProductsFetched);
    listen(_controller->OnProductsFetchFailed, WarnThat("could not list its products"));
    listen(_controller->OnPurchasesFetched, this, &IapPurchaseBackend::HandlePurchasesFetched);
    listen(_controller->OnPurchasesFetchFailed, this, &IapPurchaseBackend::HandlePurchasesFetchFailed);
    listen(_controller->OnPurchasePending, this, &IapPurchaseBackend::HandlePendingOrder);
    listen(_controller->OnPurchaseFailed, this, &IapPurchaseBackend::HandleFailedOrder);
    listen(_controller->OnStoreDisconnected, WarnThat("was disconnected"));
}

void IapPurchaseBackend::Purchase(const std::string& sku) {
    if (IsConnected() && _controller->FindProduct(sku)) {
        _controller->Purchase(sku);
    } else {
        PurchaseFailed.Raise({.Sku = sku, .Kind = StoreFailure::Unavailable});
    }
}

void IapPurchaseBackend::ConfirmPurchase(const std::string& transactionId) {
    // Taking the order out makes a second confirmation of the same id do nothing. The extracted
    // node owns both key and order, so they remain usable below.
    const auto order = _pendingOrders.extract(transactionId);
    if (!order) return;
    _controller->ConfirmPurchase(order.mapped());
    PurchaseConfirmed.Raise(order.key());
}

void IapPurchaseBackend::RestorePurchases() {
    if (!_controller) return RestoreCompleted.Raise(false, "Store is not initialized.");
    _controller->RestoreTransactions(Guard([this](bool success, const std::string& error) {
        if (!success) return RestoreCompleted.Raise(false, error);
        // The platform's success is only half of a restore. The flag is set before the fetch, so
        // it is seen even if the orders arrive before the call returns.
        _restoreAwaitingPurchases = true;
        _controller->FetchPurchases();
    }));
}

void IapPurchaseBackend::HandleProductsFetched(const std::vector<PlatformProduct>& products) {
    std::vector<StoreProductInfo> infos;
    for (const PlatformProduct& product : products) {
        infos.push_back({product.definition.id, product.availableToPurchase, product.price, product.priceText,
                         product.currencyCode});
    }
    ProductsUpdated.Raise(infos);
    // The orders are fetched only now, so the products are announced before any purchase that
    // refers to them.
    _controller->FetchPurchases();
}

void IapPurchaseBackend::HandlePurchasesFetched(const PlatformOrders& orders) {
    std::set<std::string> owned;
    for (const PlatformOrder& order : orders.confirmed) {
        for (const ProductDefinition& product : order.cart) {
            // Consumables are left out, since having bought one once does not mean owning it.
            if (product.type == StoreProductType::NonConsumable) owned.insert(product.id);
        }
    }
    OwnedProductsUpdated.Raise(owned);
    // Pending orders come after the owned products and before the end of a restore. Two valid
    // pending orders during a restore raise `OwnedProductsUpdated` once, `PurchasePending` twice
    // and then `RestoreCompleted` once.
    for (const PlatformOrder& order : orders.pending) HandlePendingOrder(order);
    // The flag is cleared before the signal is raised, so a listener that starts another restore
    // does not have its flag wiped.
    if (std::exchange(_restoreAwaitingPurchases, false)) RestoreCompleted.Raise(true, "");
}

void IapPurchaseBackend::HandlePurchasesFetchFailed(const std::string& error) {
    WarnThat("could not list the orders")(error);
    // A restore that waited for this fetch is over, and a later fetch for another reason does not answer it.
    if (std::exchange(_restoreAwaitingPurchases, false)) RestoreCompleted.Raise(false, error);
}

void IapPurchaseBackend::HandlePendingOrder(const PlatformOrder& order) {
    std::vector<std::string> skus;
    for (const ProductDefinition& product : order.cart) {
        if (!IsBlank(product.id)) skus.push_back(product.id);
    }
    // Without a transaction id the order could not be confirmed later, and without a product there
    // is nothing to grant. A cart with one blank and one named product still passes, with the
    // named one alone.
    if (IsBlank(order.transactionId) || skus.empty()) {
        return PurchaseFailed.Raise({.Sku = skus.empty() ? std::nullopt : std::optional(skus.front()),
                                     .Kind = StoreFailure::InvalidPendingOrder,
                                     .Details = "Pending order has no transaction id or products."});
    }
    // Stored before the signal, because a listener may confirm at once and `ConfirmPurchase` looks
    // here. An order fetched again replaces its earlier entry.
    _pendingOrders[order.transactionId] = order;
    PurchasePending.Raise({order.transactionId, std::move(skus)});
}

void IapPurchaseBackend::HandleFailedOrder(const FailedOrder& order) {
    PurchaseFailed.Raise({.Sku = order.cart.empty() ? std::nullopt : std::optional(order.cart.front().id),
                          .Kind = KindOf(order.reason),
                          .PlatformReason = std::string(NameOf(order.reason)),
                          .Details = order.details});
}

}  // namespace pitchmoor
