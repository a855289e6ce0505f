#pragma once

#include <vector>

#include "economy/views/offer_item.h"
#include "economy/views/shop_goods.h"

namespace pitchmoor {

/// The card of one energy product.
class EnergyOfferItem : public OfferItem {
public:
    EnergyOfferItem(Node& node, std::string buttonName);

    void SetEnergyOfferItem(const EnergyIAP& product);

private:
    /// The refill's amount, or the unlimited hours.
    Text* _amountText = nullptr;
};

/// The energy shop. Its buttons are named `energy_<index>`.
class EnergyStoreDisplay : public Component {
public:
    EnergyStoreDisplay(Node& node, std::vector<EnergyIAP> energyIaps);

    void SetEnergyIAPs();

private:
    std::vector<EnergyIAP> _energyIaps;
    std::vector<EnergyOfferItem*> _energyOfferItems;
};

}  // namespace pitchmoor
