/*
 * Loads what the shop tab sells and reopens the store there; a DataError while loading yields
 * empty lists.
 */
#include "economy/views/shop_goods.h"

#include "career/announcements.h"
#include "career/tab_container.h"
#include "engine/core/log.h"
#include "engine/io/json_fields.h"

namespace pitchmoor {
namespace {

// Counted from zero in StoreView's tabs: gems 0, challenges 1, shop 2.
constexpr int kShopTab = 2;

}  // namespace

ShopGoods ShopGoods::FromAssets() {
    try {
        return LoadAsset<ShopGoods>("store/shop.json");
    } catch (const DataError& error) {
        Log::Error("Store: {}", error.what());
        return {};
    }
}

void ReopenShop() {
    OpenScreen(CanvasKey::StoreMenu, TabContainer{kShopTab});
}

}  // namespace pitchmoor
