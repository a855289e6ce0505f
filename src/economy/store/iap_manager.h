#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "economy/store/store_service.h"
#include "engine/core/component.h"
#include "engine/core/singleton.h"

namespace pitchmoor {

class StoreCatalog;

/// `IStoreService::TryBuy`. A free gift that cannot be claimed raises nothing, so this tells the player why when it is
/// because the device cannot note the claim.
bool BuyOrSayWhy(IStoreService& store, std::string_view itemId, std::string placement);

/// Composes the store and publishes it to the screens.
class IAPManager : public Component, public Singleton<IAPManager> {
public:
    /// Set from the component's creation, before there are prices. It stays null without a catalog.
    static inline IStoreService* Service = nullptr;
    /// Once, when the service has been initialized.
    static inline Signal<IStoreService&> OnServiceReady;

    IAPManager(Node& node, std::unique_ptr<const StoreCatalog> catalog, std::string defaultLayout);
    ~IAPManager() override;

    /// Null when the catalog could not be loaded.
    const StoreCatalog* GetCatalog() const { return _catalog.get(); }
    /// Tells the player that it is looking, and then what came of it.
    void RestorePurchases();

private:
    struct Store;

    void OnCreate() override;
    void OnDestroy() override;

    Routine Initialize();
    void AnswerRestore(const StoreRestoreResult& result);
    void AnswerFailure(const StorePurchaseResult& result);

    std::unique_ptr<const StoreCatalog> _catalog;
    std::string _defaultLayout;
    std::unique_ptr<Store> _store;
    /// The store also restores at its start, which the player did not ask for.
    bool _restoreAsked = false;
};

}  // namespace pitchmoor
