#include "economy/views/store_item_display.h"

#include "career/game_manager.h"
#include "engine/core/log.h"
#include "engine/text/formats.h"

namespace pitchmoor {
namespace {

std::string_view GetCurrencyName(BalanceType type) {
    switch (type) {
        case BalanceType::Money: return "Money";
        case BalanceType::Gem: return "Gems";
        case BalanceType::Experience: return "Experience";
    }
    return "UNDEFINED";
}

ShopGood Describe(const PurchasableItem& item) {
    return {item.Sprite, fmt::format("{} {}", item.Amount, GetCurrencyName(item.Type)),
            FormatCount(item.CostInGems) + "  <sprite name=\"gem\">", item.CostInGems};
}

void Buy(const PurchasableItem& item) {
    Balance& balance = GameManager::Instance->GetBalance();
    if (balance.CheckGemBalance(item.CostInGems)) {
        balance.MakePurchase(BalanceType::Gem, item.CostInGems);
        balance.AddToBalance(item.Type, item.Amount);
    }
    ReopenShop();
}

void AskToBuy(const PurchasableItem& item) {
    if (!ConfirmPurchaseOverlay::Instance)
        return Log::Warning("StoreItemDisplay: ConfirmPurchaseOverlay instance not found.");
    ConfirmPurchaseOverlay::Instance->ShowOverlay([item] { Buy(item); }, Describe(item));
}

}  // namespace

StoreItemDisplay::StoreItemDisplay(Node& node, std::vector<PurchasableItem> purchasables)
    : Component(node), _purchasables(std::move(purchasables)), _offerDisplayItems(_purchasables.size()) {
    Element grid = Grid(2).Gap(Theme::kGap);
    for (int index = 0; auto& slot : _offerDisplayItems)
        grid.Append(Embed<OfferItem>(fmt::format("shop_{}", index++)).Ref(slot));
    Mount(node, std::move(grid));
}

void StoreItemDisplay::SetData() {
    for (std::size_t i = 0; i < _purchasables.size(); ++i) {
        _offerDisplayItems[i]->SetOfferItem(Describe(_purchasables[i]), [item = _purchasables[i]] { AskToBuy(item); });
    }
}

}  // namespace pitchmoor
