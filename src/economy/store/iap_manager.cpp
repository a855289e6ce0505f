#include "economy/store/iap_manager.h"

#include <utility>

#include "career/announcements.h"
#include "economy/store/entitlement_service.h"
#include "economy/store/iap_purchase_backend.h"
#include "economy/store/reward_granter.h"
#include "economy/store/store_catalog.h"
#include "economy/store/store_layout_provider.h"
#include "economy/store/store_layout_source.h"
#include "engine/core/log.h"

namespace pitchmoor {
namespace {

/// Whether an order may have failed for the device's storage. The sandbox's ledger lies there too, and it does not sell
/// a product again while an order of it is owed.
bool MayFailForStorage(StoreFailure failure) {
    using enum StoreFailure;
    switch (failure) {
        case RewardGrantFailed:
        case ClaimPersistenceFailed:
        case GrantPersistenceFailed:
        case OrderNotStored:
        case AwaitingConfirmation: return true;
        case Refused:
        case Unavailable:
        case InvalidPendingOrder:
        case UnknownProduct:
        case Unnamed: break;
    }
    return false;
}

}  // namespace

bool BuyOrSayWhy(IStoreService& store, std::string_view itemId, std::string placement) {
    if (store.TryBuy(itemId, std::move(placement))) return true;
    const StoreCatalog* catalog = IAPManager::Instance ? IAPManager::Instance->GetCatalog() : nullptr;
    const StoreItemDefinition* item = catalog ? catalog->TryGetItem(itemId) : nullptr;
    if (item && item->IsFreeGift()) AnnounceIfGemsCannotBeKept();
    return false;
}

/// The store service and all that it stands on, in order of creation.
struct IAPManager::Store {
    Store(const StoreCatalog& catalog, const std::string& defaultLayout)
        : layoutProvider(catalog, &layoutSource, defaultLayout),
          manager(catalog, backend, entitlements, layoutProvider, granter, std::make_unique<StoreAnalytics>()) {}

    PrefsStoreStatePersistence persistence;
    EntitlementService entitlements{persistence};
    RemoteConfigStoreLayoutSource layoutSource;
    StoreLayoutProvider layoutProvider;
    IapPurchaseBackend backend;
    PitchmoorStoreRewardGranter granter;
    StoreManager manager;
};

IAPManager::IAPManager(Node& node, std::unique_ptr<const StoreCatalog> catalog, std::string defaultLayout)
    : Component(node), _catalog(std::move(catalog)), _defaultLayout(std::move(defaultLayout)) {}

IAPManager::~IAPManager() = default;

void IAPManager::OnCreate() {
    if (!_catalog) return Log::Error("IAPManager requires an authored StoreCatalog.");
    _store = std::make_unique<Store>(*_catalog, _defaultLayout);
    Service = &_store->manager;
    Listen(_store->manager.RestoreCompleted, this, &IAPManager::AnswerRestore);
    Listen(_store->manager.PurchaseFailed, this, &IAPManager::AnswerFailure);
    StartRoutine(Initialize());
}

Routine IAPManager::Initialize() {
    co_await _store->manager.InitializeAsync();
    OnServiceReady.Raise(_store->manager);
}

void IAPManager::OnDestroy() {
    if (_store && Service == &_store->manager) Service = nullptr;
}

void IAPManager::RestorePurchases() {
    if (!Service) return;
    AnnounceInToast("store/restoring");
    _restoreAsked = true;
    Service->RestorePurchases();
}

void IAPManager::AnswerRestore(const StoreRestoreResult& result) {
    if (!std::exchange(_restoreAsked, false)) return;
    if (!result.Success) {
        Log::Warning("Purchases could not be restored. {}", result.Error);
        AnnounceInToast("store/restore_failed");
    } else if (result.Owed > 0) {
        AnnounceInToast("store/restore_unfinished");
    } else if (result.Restored == 0) {
        AnnounceInToast("store/restored_none");
    } else {
        AnnounceInToast("store/restored", {Counted("COUNT", result.Restored)});
    }
}

void IAPManager::AnswerFailure(const StorePurchaseResult& result) {
    // A restore answers for the orders that it found.
    if (_restoreAsked || !result.Failure || !MayFailForStorage(*result.Failure)) return;
    if (AnnounceIfGemsCannotBeKept()) return;
    // The order owed from when the storage failed can be paid now, as a restore pays it, and says so.
    if (result.Failure == StoreFailure::AwaitingConfirmation) RestorePurchases();
}

}  // namespace pitchmoor
