/*
 * Hangs two child nodes under the given parent, one for the store and one for adverts, and fills
 * each with its components. Only the store reads data files, and a DataError from them is logged
 * instead of stopping the set-up.
 */
#include "economy/add_economy.h"

#include "economy/adverts/admob_ad_manager.h"
#include "economy/adverts/interstitial_ads.h"
#include "economy/adverts/rewarded_ads.h"
#include "economy/store/iap_manager.h"
#include "economy/store/store_catalog.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/io/resources.h"
#include "services/adverts/local_adverts.h"
#include "services/purchases/purchase_sandbox.h"

namespace pitchmoor {
namespace {

constexpr const char* kCatalogPath = "store/catalog.json";
constexpr const char* kLayoutPath = "store/layout.json";

void AddStore(Node& node) {
    std::unique_ptr<const StoreCatalog> catalog;
    std::string layout;
    try {
        // The pointer is set only after the catalog has been built in full, so a failure here
        // hands the manager a null catalog. A missing layout is no error and becomes empty text.
        catalog = std::make_unique<StoreCatalog>(kCatalogPath, Resources::Read(kCatalogPath));
        layout = Resources::TryRead(kLayoutPath).value_or("");
    } catch (const DataError& error) {
        Log::Error("Store: {}", error.what());
    }
    node.Add<PurchaseSandbox>();
    node.Add<IAPManager>(std::move(catalog), std::move(layout));
}

void AddAdverts(Node& node) {
    node.Add<LocalAdverts>();
    node.Add<AdmobAdManager>(AdmobAdManager::Settings{});
    node.Add<InterstitialAds>();
    node.Add<RewardedAds>();
}

}  // namespace

void AddEconomy(Node& parent) {
    AddStore(parent.AddChild("Store"));
    AddAdverts(parent.AddChild("Adverts"));
}

}  // namespace pitchmoor
