/*
 * Lists wallet amounts in a grid of two columns and takes a press through to payment. SetData
 * fills the slots that the constructor made; a press then opens the confirmation overlay, and
 * confirming it runs Buy.
 */
#include "economy/views/store_item_display.h"

#include "career/game_manager.h"
#include "engine/core/log.h"
#include "engine/text/formats.h"
#include "engine/text/localization.h"

namespace pitchmoor {
namespace {

std::string AmountText(const PurchasableItem& item) {
    switch (item.Type) {
        case BalanceType::Money: return FormatMoney(item.Amount);
        case BalanceType::Gem: return Localization::Translate("store/gems", {{"GEMS", FormatCount(item.Amount)}});
        case BalanceType::Experience:
            return Localization::Translate("store/experience", {Counted("AMOUNT", item.Amount)});
    }
    return FormatCount(item.Amount);
}

ShopGood Describe(const PurchasableItem& item) {
    return {item.Sprite, AmountText(item), FormatCount(item.CostInGems) + "  <sprite name=\"gem\">", item.CostInGems};
}

void Buy(const PurchasableItem& item) {
    Balance& balance = GameManager::Instance->GetBalance();
    // The amount is added only after the gems have been both checked and taken. The shop reopens
    // whether or not that succeeded.
    if (balance.CheckGemBalance(item.CostInGems) && balance.MakePurchase(BalanceType::Gem, item.CostInGems)) {
        balance.AddToBalance(item.Type, item.Amount);
    }
    ReopenShop();
}

void AskToBuy(const PurchasableItem& item) {
    if (!ConfirmPurchaseOverlay::Instance)
        return Log::Warning("StoreItemDisplay: ConfirmPurchaseOverlay instance not found.");
    // The item is captured by value, so the confirmation does not depend on the list it came from.
    ConfirmPurchaseOverlay::Instance->ShowOverlay([item] { Buy(item); }, Describe(item));
}

}  // namespace

// The slots are counted from the member, which is declared first, as the parameter has already
// been moved from. There is one slot for each good, which SetData relies on.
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
