#pragma once

#include <string>
#include <vector>

#include "career/balance.h"
#include "engine/core/enum_names.h"

namespace pitchmoor {

/// An amount for the wallet that is sold for gems.
struct PurchasableItem {
    std::string Sprite;
    BalanceType Type = BalanceType::Money;
    int Amount = 0;
    int CostInGems = 0;

    template <class Archive>
    void Fields(Archive& field) {
        field("sprite", Sprite);
        field("type", Type);
        field("amount", Amount);
        field("costInGems", CostInGems);
    }
};

enum class EnergyIAPType { Refill = 0, Unlimited = 1, AdForEnergy = 2 };

constexpr auto EnumNames(EnergyIAPType) {
    using enum EnergyIAPType;
    return std::to_array<EnumName<EnergyIAPType>>(
        {{Refill, "Refill"}, {Unlimited, "Unlimited"}, {AdForEnergy, "AdForEnergy"}});
}

/// One product of the energy shop.
struct EnergyIAP {
    EnergyIAPType Type = EnergyIAPType::Refill;
    int RefillAmount = 0;
    bool UnlimitedEnergyForever = false;
    int UnlimitedTimeInHours = 0;
    /// An advert's is never paid, but the gems must cover it all the same.
    int GemPrice = 0;

    template <class Archive>
    void Fields(Archive& field) {
        field("type", Type);
        field("refillAmount", RefillAmount);
        field("unlimitedEnergyForever", UnlimitedEnergyForever);
        field("unlimitedTimeInHours", UnlimitedTimeInHours);
        field("gemPrice", GemPrice);
    }
};

/// All that the store's shop tab sells.
struct ShopGoods {
    std::vector<PurchasableItem> _purchasables;
    std::vector<EnergyIAP> _energyIaps;

    /// A damaged asset is logged and gives none.
    static ShopGoods FromAssets();

    template <class Archive>
    void Fields(Archive& field) {
        field("_purchasables", _purchasables);
        field("_energyIaps", _energyIaps);
    }
};

/// Opens the store at its shop tab, as every purchase there does.
void ReopenShop();

}  // namespace pitchmoor
