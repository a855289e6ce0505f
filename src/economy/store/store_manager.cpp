/*
 * Runs the buying side of the store, from start-up to the result of each purchase. `TryBuy`
 * settles a free gift on the spot, but for a paid item it only starts the platform's flow, and the
 * outcome arrives later through the backend's events. A pending order is granted, recorded, saved
 * and confirmed in that order before its success is published. The sets and maps filled here
 * (products, owned SKUs, items being purchased) are also what the views read to decide prices and
 * states.
 */
#include "economy/store/store_manager.h"

#include <fmt/core.h>

#include "economy/store/entitlement_service.h"
#include "economy/store/store_layout_provider.h"
#include "economy/store/store_timers.h"
#include "engine/io/preferences.h"

namespace pitchmoor {

StoreManager::StoreManager(const StoreCatalog& catalog, IPurchaseBackend& backend, EntitlementService& entitlements,
                           StoreLayoutProvider& layoutProvider, IStoreRewardGranter& rewardGranter,
                           std::unique_ptr<IStoreAnalytics> analytics)
    : _catalog(catalog),
      _backend(backend),
      _entitlements(entitlements),
      _layoutProvider(layoutProvider),
      _rewardGranter(rewardGranter),
      _analytics(analytics ? std::move(analytics) : std::make_unique<NullStoreAnalytics>()) {}

Routine StoreManager::InitializeAsync() {
    // Comes first because the offer rules compare their limits with the days since install.
    StoreTimers::EnsureInstallTime();
    // The handlers must be in place before the backend starts, or events raised while it
    // initializes would reach nobody.
    Subscribe();

    std::vector<BackendProductDefinition> products;
    for (const StoreItemDefinition* item : _catalog.Items()) {
        // Items without a store binding, which have no SKU to look up, are not announced to the
        // backend.
        if (const auto* binding = item->StoreBinding())
            products.push_back({item->Id(), binding->PlaySku, binding->ProductType});
    }
    co_await _backend.InitializeAsync(std::move(products));
    // Set only once the attempt has ended, so `IsUnreachable` does not report a failure while the
    // first connection is still being made.
    _connectionTried = true;

    bool layoutReplaced = false;
    co_await _layoutProvider.RefreshAsync(layoutReplaced);
    if (layoutReplaced) LayoutChanged.Raise();

    if (_entitlements.NeedsPostUpdateRestore()) _backend.RestorePurchases();
}

void StoreManager::Subscribe() {
    // Dropping the old subscriptions first keeps a repeated initialization from piling up handles.
    _subscriptions.clear();
    _subscriptions.push_back(_backend.ProductsUpdated.Subscribe(this, &StoreManager::HandleProductsUpdated));
    _subscriptions.push_back(_backend.OwnedProductsUpdated.Subscribe(this, &StoreManager::HandleOwnedProducts));
    _subscriptions.push_back(_backend.PurchasePending.Subscribe(this, &StoreManager::HandlePendingPurchase));
    _subscriptions.push_back(_backend.PurchaseFailed.Subscribe(this, &StoreManager::HandlePurchaseFailed));
    _subscriptions.push_back(_backend.RestoreCompleted.Subscribe(this, &StoreManager::HandleRestoreCompleted));
    _subscriptions.push_back(_entitlements.Changed.Subscribe(this, &StoreManager::RaiseAllItemsChanged));
}

void StoreManager::HandleProductsUpdated(const std::vector<StoreProductInfo>& products) {
    // The new list replaces the old one entirely, so a product that is no longer reported loses
    // its price. With a duplicate SKU the later entry wins.
    _products.clear();
    for (const StoreProductInfo& product : products) {
        if (!IsBlank(product.Sku)) _products[product.Sku] = product;
    }
    PricesUpdated.Raise();
}

void StoreManager::HandleOwnedProducts(const std::set<std::string>& skus) {
    // Owned products open a new fetch, so the counts that a restore reports start again at zero
    // here.
    _grantedInFetch = _owedInFetch = 0;
    // The new set is stored before listeners are told, and an unchanged set tells them nothing.
    if (std::exchange(_ownedSkus, skus) != skus) RaiseAllItemsChanged();
}

void StoreManager::HandleRestoreCompleted(bool success, const std::string& error) {
    StoreRestoreResult result{.Success = success, .Error = error};
    if (success) {
        _entitlements.MarkPostUpdateRestoreCompleted();
        // The restore's fetch of the orders has just granted its pending ones.
        result.Restored = _grantedInFetch;
        // Owned SKUs without a catalog item are not counted. Two orders' items granted in the
        // fetch and three owned SKUs, one of them unknown, give 2 + 2 = 4.
        for (const std::string& sku : _ownedSkus) result.Restored += FindItemWithSku(sku) ? 1 : 0;
        result.Owed = _owedInFetch;
    }
    RestoreCompleted.Raise(result);
}

void StoreManager::RaiseAllItemsChanged() {
    for (const StoreItemDefinition* item : _catalog.Items()) ItemChanged.Raise(item->Id());
}

bool StoreManager::TryBuy(std::string_view itemId, std::string placement) {
    const auto view = GetItem(itemId);
    // This also turns away a second tap, since an item under purchase has the state `Purchasing`.
    // A view exists only for a catalog item, which is why the lookup below can be dereferenced.
    if (!view || view->State != StoreItemState::Available) return false;

    const StoreItemDefinition& item = *_catalog.TryGetItem(itemId);
    if (item.IsFreeGift()) return ClaimFreeGift(item, placement);
    if (!_backend.IsConnected()) return false;

    // Marked before the event and before the backend call: listeners then see `Purchasing`, and a
    // failure raised during the call finds the mark to remove.
    _purchasingItemIds.insert(item.Id());
    _purchasePlacements[item.Id()] = placement;
    ItemChanged.Raise(item.Id());
    _analytics->PurchaseStarted(item.Id(), placement);
    _backend.Purchase(item.StoreBinding()->PlaySku);
    return true;
}

bool StoreManager::ClaimFreeGift(const StoreItemDefinition& item, const std::string& placement) {
    const std::int64_t now = Clock::UnixNow();
    // The claim time is part of the id, so each claim of a repeatable gift is a transaction of its
    // own: item `daily` at time 1000 gives `gift:daily:1000`.
    const std::string transactionId = fmt::format("gift:{}:{}", item.Id(), now);
    if (!_rewardGranter.TryGrant(transactionId, {&item})) return false;
    if (!_entitlements.MarkTransactionGranted(transactionId)) return false;
    if (item.IsOneTime()) _entitlements.MarkOneTimeClaimed(item.Id());

    StoreTimers::SetGiftClaimed(item.Id(), now);
    Preferences::Save();
    PublishSuccess(item, transactionId, placement);
    return true;
}

void StoreManager::HandlePendingPurchase(const StorePendingPurchase& purchase) {
    const std::string& transactionId = purchase.TransactionId;
    if (IsBlank(transactionId)) return;

    StoreItems items;
    for (const std::string& sku : purchase.Skus) {
        if (const auto* item = FindItemWithSku(sku)) items.push_back(item);
    }
    // One unknown SKU rejects the whole order before anything is granted: two SKUs with one known
    // item compare 1 with 2. The check for empty catches an order without SKUs, where 0 equals 0.
    if (items.size() != purchase.Skus.size() || items.empty()) {
        return PublishFailure(items.empty() ? nullptr : items.front(), transactionId, StoreFailure::UnknownProduct);
    }
    // An order already recorded skips the grant but still goes on to be confirmed, which finishes
    // one that stopped between the two steps.
    if (!_entitlements.IsTransactionGranted(transactionId) && !GrantAndRecord(transactionId, items)) {
        _owedInFetch += static_cast<int>(items.size());
        return;
    }

    const std::int64_t now = Clock::UnixNow();
    for (const StoreItemDefinition* item : items) {
        if (item->IsDailyDeal()) StoreTimers::SetDailyDealClaimed(item->Id(), now);
    }
    // Claim times are saved before the confirmation, because a confirmed order is not delivered
    // again to make up for them.
    Preferences::Save();
    _backend.ConfirmPurchase(transactionId);

    for (const StoreItemDefinition* item : items) {
        // Cleared before the success is published, so that listeners who ask for the item no
        // longer see it as `Purchasing`.
        _purchasingItemIds.erase(item->Id());
        ++_grantedInFetch;
        PublishSuccess(*item, transactionId, GetPlacement(item->Id()));
    }
}

bool StoreManager::GrantAndRecord(const std::string& transactionId, const StoreItems& items) {
    using enum StoreFailure;
    const auto fail = [&](const StoreItemDefinition* item, StoreFailure failure) {
        PublishFailure(item, transactionId, failure);
        return false;
    };
    if (!_rewardGranter.TryGrant(transactionId, items)) return fail(items.front(), RewardGrantFailed);
    for (const StoreItemDefinition* item : items) {
        if (item->IsSoldOnce() && !_entitlements.MarkOneTimeClaimed(item->Id()))
            return fail(item, ClaimPersistenceFailed);
    }
    // Recorded last on purpose. A recorded transaction skips this method, so recording it before
    // the one-time claims would leave a failed claim unrepeated on redelivery.
    return _entitlements.MarkTransactionGranted(transactionId) || fail(items.front(), GrantPersistenceFailed);
}

void StoreManager::HandlePurchaseFailed(const StorePurchaseFailure& failure) {
    // A failure without a SKU, or with one the catalog lacks, is published with an empty item id.
    PublishFailure(failure.Sku ? FindItemWithSku(*failure.Sku) : nullptr, std::nullopt, failure.Kind,
                   failure.PlatformReason);
}

void StoreManager::PublishSuccess(const StoreItemDefinition& item, const std::string& transactionId,
                                  const std::string& placement) {
    ItemChanged.Raise(item.Id());
    StorePurchaseResult result{.ItemId = item.Id(), .TransactionId = transactionId, .Placement = placement};
    if (const StoreProductInfo* product = FindProduct(&item)) {
        result.PriceAmount = product->Price;
        result.CurrencyCode = product->CurrencyCode;
    }
    PurchaseSucceeded.Raise(result);
    _analytics->PurchaseSucceeded(item.Id(), transactionId, placement);
}

void StoreManager::PublishFailure(const StoreItemDefinition* item, std::optional<std::string> transactionId,
                                  StoreFailure failure, std::optional<std::string> platformReason) {
    const std::string itemId = item ? item->Id() : "";
    const std::string placement = GetPlacement(itemId);
    // The platform's own wording wins, and the name of the failure kind stands in when there is
    // none.
    const std::string reason = platformReason.value_or(std::string(NameOf(failure)));
    _purchasingItemIds.erase(itemId);
    ItemChanged.Raise(itemId);
    PurchaseFailed.Raise({.ItemId = itemId,
                          .TransactionId = std::move(transactionId),
                          .Placement = placement,
                          .Failure = failure,
                          .Reason = reason});
    _analytics->PurchaseFailed(itemId, reason, placement);
}

std::string StoreManager::GetPlacement(const std::string& itemId) const {
    // Placements live in memory only, so an order delivered after a restart reports an empty one.
    // Entries stay after a purchase and are overwritten by the next.
    const auto found = _purchasePlacements.find(itemId);
    return found == _purchasePlacements.end() ? "" : found->second;
}

const StoreItemDefinition* StoreManager::FindItemWithSku(std::string_view sku) const {
    // Several items may share a SKU; the first one the catalog lists stands for all of them.
    const StoreItems items = _catalog.GetItemsWithSku(sku);
    return items.empty() ? nullptr : items.front();
}

const StoreProductInfo* StoreManager::FindProduct(const StoreItemDefinition* item) const {
    if (!item || !item->StoreBinding()) return nullptr;
    // The pointer leads into `_products` and is valid only until the next product update clears
    // the map.
    const auto found = _products.find(item->StoreBinding()->PlaySku);
    return found == _products.end() ? nullptr : &found->second;
}

}  // namespace pitchmoor
