#pragma once

#include <optional>
#include <string>

#include "economy/store/store_service.h"
#include "economy/views/card_parts.h"

namespace pitchmoor {

/// A card that a screen places by hand, for one item of the catalog. Without a store it shows the authored texts and
/// sells nothing; when the store has no such item it hides. Its button is named `offer_<item id>`.
class PlacedCard : public Component {
protected:
    PlacedCard(Node& node, std::string itemId, std::string placement)
        : Component(node), _itemId(std::move(itemId)), _placement(std::move(placement)) {}

    /// The view is the store's, or else holds only the authored texts.
    virtual void Fill(const StoreItemDefinition& item, const StoreItemView& view) = 0;
    virtual void Buy(IStoreService& service, const StoreItemDefinition& item);

    Element BuildPrice(Text*& strike);
    /// The price, or else the wait for an item that comes back.
    void SetBuyCaption(const StoreItemView& view, bool comesBack);

private:
    void OnEnable() override;
    void OnDisable() override { Unbind(); }

    const StoreItemDefinition* GetDefinition() const;
    void Bind(IStoreService& service);
    void Unbind();
    void Populate();

    std::string _itemId;
    std::string _placement;
    CaptionButton* _buyButton = nullptr;
    IStoreService* _storeService = nullptr;
    Subscription _itemChanged;
    Subscription _pricesUpdated;
};

/// The card of a gem pack, a free gift or a daily deal. It shows the advert of a gift that asks for one.
class GemOfferItem : public PlacedCard {
public:
    /// A gift's wait shows on its button alone. A daily deal's shows there too, and in the `DailyDeal` beside it.
    enum class Kind { Pack, Gift, DailyDeal };

    GemOfferItem(Node& node, const std::string& itemId, Kind kind, std::string placement = "gem_store");

private:
    void Fill(const StoreItemDefinition& item, const StoreItemView& view) override;
    void Buy(IStoreService& service, const StoreItemDefinition& item) override;

    Widget* _badge = nullptr;
    Text* _badgeText = nullptr;
    Text* _offerTitle = nullptr;
    Text* _offerPrice = nullptr;
    Text* _chipText = nullptr;
    Image* _itemSprite = nullptr;
    Text* _timerText = nullptr;
    Text* _refreshText = nullptr;
};

/// The card of a bundle or a special offer, with a row for each reward.
class SpecialOfferItem : public PlacedCard {
public:
    /// A card has room for one of the two: the saving as a flag beside the timer, or as a line under the description.
    enum class Saving { Flag, Chip };

    SpecialOfferItem(Node& node, std::string itemId, Saving saving, std::string placement = "special_offer");

private:
    void Fill(const StoreItemDefinition& item, const StoreItemView& view) override;

    Image* _itemSprite = nullptr;
    Text* _offerTitle = nullptr;
    Text* _offerDescription = nullptr;
    OfferRewardRows _offerRewards;
    Text* _crossedOutPrice = nullptr;
    Text* _percentageDiscount = nullptr;
    Text* _chipText = nullptr;
    Text* _timerText = nullptr;
};

}  // namespace pitchmoor
