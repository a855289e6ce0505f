#pragma once

#include <functional>
#include <string>

#include "economy/views/card_parts.h"

namespace pitchmoor {

/// What a shop's card, and the question before its purchase, say of one good.
struct ShopGood {
    std::string sprite;
    std::string name;
    std::string priceText;
    int priceInGems = 0;
};

/// The card of a good that is sold for gems.
class OfferItem : public Component {
public:
    OfferItem(Node& node, std::string buttonName);

    /// Its button works if the gems cover the price at this moment.
    void SetOfferItem(const ShopGood& good, std::function<void()> onBought, bool mostPopular = false,
                      bool bestValue = false);

protected:
    /// For a label in the picture's corner.
    Node& GetCorner() const { return *_corner; }

private:
    Node* _mostPopularTag = nullptr;
    Node* _bestValueTag = nullptr;
    Node* _corner = nullptr;
    Text* _offerTitle = nullptr;
    CaptionButton* _buyButton = nullptr;
    Image* _itemSprite = nullptr;
};

/// Asks before gems are spent in a shop.
class ConfirmPurchaseOverlay : public Component {
public:
    /// The first one that was created; a later one is switched off.
    static inline ConfirmPurchaseOverlay* Instance = nullptr;

    explicit ConfirmPurchaseOverlay(Node& node);

    void ShowOverlay(std::function<void()> confirm, const ShopGood& good,
                     const std::vector<std::string>& statBoosts = {});

private:
    void OnCreate() override;
    void OnDestroy() override;

    SheetView* _sheet = nullptr;
    Text* _itemBoosts = nullptr;
    Image* _productImage = nullptr;
    Text* _productName = nullptr;
    Text* _costText = nullptr;
    Button* _confirmButton = nullptr;
};

}  // namespace pitchmoor
