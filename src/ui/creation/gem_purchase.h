#pragma once

#include <functional>
#include <optional>
#include <string>

#include "economy/store/store_service.h"
#include "shell/kit/sheet.h"

namespace pitchmoor {

/// Rises when the chosen rating costs more gems than the player has: buy a pack that covers it, or settle for less.
class CreatePlayerGemPurchase : public Component {
public:
    explicit CreatePlayerGemPurchase(Node& node);

    void Show(int gemsNeeded, int rating, std::function<void()> revertToAffordableRating);
    void Hide() { _sheet->Close(); }

private:
    std::optional<StorePopupView> FindPackage() const;
    void PurchaseGems();

    SheetView* _sheet = nullptr;
    Text* _description = nullptr;
    Button* _revertToAffordableRatingButton = nullptr;
    CaptionButton* _purchaseGemsButton = nullptr;
    int _gemsNeeded = 0;
    Subscription _pendingPurchase;
};

}  // namespace pitchmoor
