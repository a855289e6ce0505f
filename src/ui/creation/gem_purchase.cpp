/*
 * Offers a way out when a rating costs more gems than the player owns: buy a package or return to
 * an affordable rating. Show stores the shortfall, and FindPackage uses it both to enable the buy
 * button and to choose what PurchaseGems buys. The sheet closes once that very item is reported as
 * bought, or after the revert action.
 */
#include "ui/creation/gem_purchase.h"

#include "economy/store/iap_manager.h"
#include "economy/views/store_reach_notice.h"
#include "engine/core/log.h"
#include "engine/text/formats.h"
#include "engine/text/localization.h"

namespace pitchmoor {

using namespace Theme;

CreatePlayerGemPurchase::CreatePlayerGemPurchase(Node& node) : Component(node) {
    Mount(node, Sheet("shortfall", Term("notenoughgems_rating_title"), Embed<StoreReachNotice>(),
                      Row(Emblem("diamond", kGem), Label(_description).Grow()).Gap(kGap),
                      List(PrimaryButton("shortfall_buy", Term("notenoughgems_rating_buy"))
                               .OnClick([this] { PurchaseGems(); })
                               .Ref(_purchaseGemsButton),
                           SecondaryButton("shortfall_revert", Term("notenoughgems_rating_revert"))
                               .Ref(_revertToAffordableRatingButton)))
                    .Ref(_sheet));
}

void CreatePlayerGemPurchase::Show(int gemsNeeded, int rating, std::function<void()> revertToAffordableRating) {
    _gemsNeeded = std::max(gemsNeeded, 0);
    _description->SetText(Localization::Translate(
        "notenoughgems_ratingdesc", {{"gemsNeeded", FormatCount(gemsNeeded)}, {"rating", std::to_string(rating)}}));
    // Without a store service or a fitting package the buy button is disabled, and reverting is
    // still possible.
    _purchaseGemsButton->SetInteractable(FindPackage().has_value());
    // Wired on each Show, because the action belongs to the current caller. It is set first, and
    // closing the sheet is added after it.
    _revertToAffordableRatingButton->SetListener(std::move(revertToAffordableRating));
    _revertToAffordableRatingButton->AddListener([this] { Hide(); });
    _sheet->Open();
}

std::optional<StorePopupView> CreatePlayerGemPurchase::FindPackage() const {
    return IAPManager::Service ? IAPManager::Service->TryGetPopup("create_player_gems", _gemsNeeded) : std::nullopt;
}

void CreatePlayerGemPurchase::PurchaseGems() {
    // Looked up again, since the offer may have changed after Show enabled the button.
    const auto package = FindPackage();
    if (!package)
        return Log::Warning("CreatePlayerGemPurchase: No available gem package covers the {}-gem shortfall.",
                            _gemsNeeded);

    // Subscribes before TryBuy, so that a purchase reported at once is not missed. The item id is
    // copied because the package is gone when the callback runs.
    _pendingPurchase = IAPManager::Service->PurchaseSucceeded.Subscribe(
        [this, itemId = package->Item.Id](const StorePurchaseResult& result) {
            // Another purchase may succeed in the meantime; it must not close this sheet.
            if (result.ItemId != itemId) return;
            _pendingPurchase.Reset();
            Hide();
        });
    IAPManager::Service->TryBuy(package->Item.Id, package->Placement);
}

}  // namespace pitchmoor
