/*
 * Builds and refreshes the cards that are made at run time from the store's layout. A card is
 * created from a template and then bound to an item of a tab or of a pop-up, which decides where
 * FindItem looks. Each signal from the store leads to Refresh, which fetches the item again and
 * hides the card once the layout no longer has it. StorePopupCardHost uses the same card for a
 * trigger and holds one at a time.
 */
#include "economy/views/store_card_view.h"

#include "economy/store/iap_manager.h"
#include "economy/views/store_countdown_ticker.h"
#include "engine/text/localization.h"
#include "engine/text/strings.h"

namespace pitchmoor {

using namespace Theme;

std::optional<CardTemplate> CardTemplateRegistry::TryGet(std::string_view templateId) const {
    for (const Entry& entry : _entries) {
        // An entry without a template is passed over, so a later entry with the same id can still
        // match.
        if (entry.id == templateId && entry.cardTemplate) return entry.cardTemplate;
    }
    return std::nullopt;
}

StoreCardView::StoreCardView(Node& node, CardTemplate cardTemplate) : Component(node) {
    Mount(node, cardTemplate == CardTemplate::Pack
                    ? BuildNarrow()
                    : BuildWide(cardTemplate == CardTemplate::Offer ? kOfferGround : kCard));
    _priceButton->Bind([this] { Buy(); });
}

StoreCardView& StoreCardView::Create(Node& parent, CardTemplate cardTemplate) {
    return *Embed<StoreCardView>(cardTemplate).Into(parent).Get<StoreCardView>();
}

// Has no subtitle, description or rewards, so those three pointers stay null on a pack.
Element StoreCardView::BuildNarrow() {
    return NarrowCard().Holding(Stack(Label(_badge, kCardFlag.Centered())).Height(kGap),
                                CardPicture(_icon, kPackPicture), Label(_title, kHeading.Centered().OneLine()),
                                Label(_savings, kSmall.Centered().OneLine()), Label(_worth, kSmall.Centered()),
                                Label(_timer, kCardFlag.Centered()), Spacer().MinHeight(kTinyGap),
                                SmallButton({}, {}).Ref(_priceButton));
}

// Shows every text but the savings line, whose pointer stays null here.
Element StoreCardView::BuildWide(Paint ground) {
    return WideCard(ground).Holding(
        CardPicture(_icon, kCardPicture),
        Lines(Label(_badge, kCardFlag), Label(_timer, kCardFlag), Label(_title, kHeading.Lines(2)),
              Label(_subtitle, kSmall.In(kText)), Label(_description, kSmall.In(kSilver)),
              Label(_rewards, kSmall.In(kGem).Bold()))
            .Grow(),
        PriceColumn({}, _priceButton, _worth));
}

void StoreCardView::Bind(IStoreService& service, std::string tabId, std::string itemId, std::string placement) {
    _isPopup = false;
    _tabId = std::move(tabId);
    Rebind(service, std::move(itemId), std::move(placement));
}

// The trigger and count are kept because every refresh asks the store for the pop-up again.
void StoreCardView::BindPopup(IStoreService& service, std::string trigger, int count, std::string itemId,
                              std::string placement) {
    _isPopup = true;
    _popupTrigger = std::move(trigger);
    _popupCount = count;
    Rebind(service, std::move(itemId), std::move(placement));
}

// The old subscriptions go first, so that a card bound a second time no longer hears its former
// service or item. An inactive card is left unsubscribed, since OnEnable attaches it; doing both
// would refresh it twice for each change.
void StoreCardView::Rebind(IStoreService& service, std::string itemId, std::string placement) {
    _subscriptions.clear();
    _service = &service;
    _itemId = std::move(itemId);
    _placement = std::move(placement);
    _priceButton->GetNode().SetName("buy_" + _itemId);
    if (IsActiveAndEnabled()) Attach();
    Refresh();
}

// A card that is enabled before it is bound passes through here without effect, as Attach and
// Refresh both return when there is no service.
void StoreCardView::OnEnable() {
    StoreCountdownTicker::EnsureRunning();
    Attach();
    Refresh();
}

// Adds to the list without clearing it, so callers must start from an empty one. Rebind and
// OnDisable see to that.
void StoreCardView::Attach() {
    if (!_service) return;
    _subscriptions.push_back(_service->ItemChanged.Subscribe([this](const std::string& id) {
        if (id.empty() || id == _itemId) Refresh();
    }));
    for (Signal<>* change : {&_service->PricesUpdated, &_service->LayoutChanged, &Localization::OnLanguageChanged}) {
        _subscriptions.push_back(change->Subscribe(this, &StoreCardView::Refresh));
    }
    _subscriptions.push_back(StoreCountdownTicker::Tick.Subscribe([this] {
        // Only a card with a visible countdown has anything to update each second; the others skip
        // the lookup.
        if (_timer->IsShown()) Refresh();
    }));
}

// Needs a service, which Refresh checks beforehand. The pop-up for a trigger may have moved on to
// another item, and the card then counts as gone rather than showing an item it was not bound to.
std::optional<StoreItemView> StoreCardView::FindItem() const {
    if (_isPopup) {
        const std::optional<StorePopupView> popup = _service->TryGetPopup(_popupTrigger, _popupCount);
        return popup && popup->Item.Id == _itemId ? std::optional(popup->Item) : std::nullopt;
    }
    for (StoreItemView& item : _service->GetItems(_tabId)) {
        if (item.Id == _itemId) return std::move(item);
    }
    return std::nullopt;
}

void StoreCardView::Refresh() {
    if (!_service || IsBlank(_itemId)) return;
    const std::optional<StoreItemView> item = FindItem();
    if (!item) return GetNode().SetActive(false);

    SetImage(_icon, item->Icon);
    SetText(_title, item->Title);
    SetText(_subtitle, item->Subtitle);
    SetText(_badge, item->Badge);
    SetText(_description, item->Description);
    SetText(_worth, StrikeOf(*item));
    SetText(_savings, item->Savings);
    SetText(_rewards, item->RewardsSummary);
    SetText(_timer, CountdownOf(*item));
    _priceButton->SetCaption(item->Price);
    // A blank price hides the button altogether, while an item that has a price but is not
    // available keeps a button that cannot be pressed.
    _priceButton->SetShown(!IsBlank(item->Price));
    _priceButton->SetInteractable(item->State == StoreItemState::Available);
    _service->NotifyOfferShown(_itemId, _placement);
}

void StoreCardView::Buy() {
    if (_service) BuyOrSayWhy(*_service, _itemId, _placement);
}

StorePopupCardHost::StorePopupCardHost(Node& node) : Component(node) {
    Mount(node, List().Ref(_cardRoot));
}

// The previous card is removed before the lookup, so a false result leaves the host empty and
// hidden. That is the result both when the trigger has no pop-up and when its template id is
// unknown.
bool StorePopupCardHost::TryShow(IStoreService& service, const std::string& trigger, int count) {
    Hide();
    const std::optional<StorePopupView> popup = service.TryGetPopup(trigger, count);
    const auto cardTemplate = popup ? _templates.TryGet(popup->Item.CardTemplateId) : std::nullopt;
    if (!cardTemplate) return false;

    StoreCardView::Create(*_cardRoot, *cardTemplate)
        .BindPopup(service, trigger, count, popup->Item.Id, popup->Placement);
    GetNode().SetActive(true);
    return true;
}

void StorePopupCardHost::Hide() {
    _cardRoot->DestroyChildren();
    GetNode().SetActive(false);
}

}  // namespace pitchmoor
