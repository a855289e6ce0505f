#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/store/store_service.h"
#include "economy/views/card_parts.h"

namespace pitchmoor {

/// The looks that a card made at run time can have. A pack is half as wide as the others.
enum class CardTemplate { Pack, Offer, Gift };

/// The card templates by the ids that the catalog uses.
struct CardTemplateRegistry {
    struct Entry {
        std::string id;
        std::optional<CardTemplate> cardTemplate;
    };

    std::vector<Entry> _entries{
        {"pack", CardTemplate::Pack}, {"offer", CardTemplate::Offer}, {"gift", CardTemplate::Gift}};

    std::optional<CardTemplate> TryGet(std::string_view templateId) const;
};

/// The card of one item of a layout tab or of a layout pop-up. Its button is named `buy_<item id>`.
class StoreCardView : public Component {
public:
    StoreCardView(Node& node, CardTemplate cardTemplate);

    static StoreCardView& Create(Node& parent, CardTemplate cardTemplate);

    void Bind(IStoreService& service, std::string tabId, std::string itemId, std::string placement);
    void BindPopup(IStoreService& service, std::string trigger, int count, std::string itemId, std::string placement);

private:
    void OnEnable() override;
    void OnDisable() override { _subscriptions.clear(); }

    Element BuildNarrow();
    Element BuildWide(Paint ground);
    void Rebind(IStoreService& service, std::string itemId, std::string placement);
    void Attach();
    std::optional<StoreItemView> FindItem() const;
    void Refresh();
    void Buy();

    // A template may leave out any of the texts.
    Image* _icon = nullptr;
    Text* _title = nullptr;
    Text* _subtitle = nullptr;
    Text* _badge = nullptr;
    Text* _description = nullptr;
    CaptionButton* _priceButton = nullptr;
    Text* _worth = nullptr;
    Text* _savings = nullptr;
    Text* _timer = nullptr;
    Text* _rewards = nullptr;

    IStoreService* _service = nullptr;
    std::string _tabId;
    std::string _itemId;
    std::string _placement;
    std::string _popupTrigger;
    int _popupCount = 0;
    bool _isPopup = false;
    std::vector<Subscription> _subscriptions;
};

/// Shows the card that the store's layout offers for a trigger.
class StorePopupCardHost : public Component {
public:
    explicit StorePopupCardHost(Node& node);

    bool TryShow(IStoreService& service, const std::string& trigger, int count);
    void Hide();

private:
    CardTemplateRegistry _templates;
    Node* _cardRoot = nullptr;
};

}  // namespace pitchmoor
