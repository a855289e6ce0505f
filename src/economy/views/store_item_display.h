#pragma once

#include <vector>

#include "economy/views/offer_item.h"
#include "economy/views/shop_goods.h"

namespace pitchmoor {

/// A shop that sells amounts for the wallet. Its buttons are named `shop_<index>`.
class StoreItemDisplay : public Component {
public:
    StoreItemDisplay(Node& node, std::vector<PurchasableItem> purchasables);

    void SetData();

private:
    std::vector<PurchasableItem> _purchasables;
    std::vector<OfferItem*> _offerDisplayItems;
};

}  // namespace pitchmoor
