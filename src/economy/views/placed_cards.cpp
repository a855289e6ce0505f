/*
 * Fills the cards that a screen places by hand and starts the purchase when their button is
 * pressed. Enabling a card either binds it to the running store service or shows the authored
 * texts until one is ready. From then on a change to the item, new prices, another language and
 * the ticker's signal all lead to Populate, which looks the item up again and passes it to the
 * subclass's Fill. A press goes to the virtual Buy, where a gift may put an advert before the
 * purchase. Disabling a card drops its service and subscriptions, so the next enabling has to bind
 * again.
 */
#include "economy/views/placed_cards.h"

#include "economy/adverts/admob_ad_manager.h"
#include "economy/store/iap_manager.h"
#include "economy/store/store_catalog.h"
#include "economy/store/store_texts.h"
#include "economy/views/daily_deal.h"
#include "economy/views/store_countdown_ticker.h"
#include "engine/core/log.h"
#include "engine/text/localization.h"
#include "engine/text/strings.h"

namespace pitchmoor {

using namespace Theme;

namespace {

using Texts = StoreLocalization;

constexpr const char* kGiftRewardType = "store_free_gift";

// Stands in for the store's view, with nothing but what the item's presentation section holds.
// Price, state and remaining time keep their defaults, and an item without that section gives an
// empty view.
StoreItemView AuthoredView(const StoreItemDefinition& item) {
    const StorePresentationSection* section = item.Presentation();
    if (!section) return {};
    StoreItemView view{.Title = Texts::Resolve(section->TitleText, section->Title),
                       .Subtitle = Texts::Resolve(section->SubtitleText, section->Subtitle),
                       .Badge = Texts::Resolve(section->BadgeText, section->Badge),
                       .Description = Texts::Resolve(section->DescriptionText, section->Description),
                       .Icon = section->Icon};
    // Resolved last, because the chip is worked out from the subtitle and description that were
    // filled just above.
    view.Savings = Texts::ResolveChip(item, view.Subtitle, view.Description, "");
    return view;
}

// The last choice for a gift's chip. It is empty for an item that is no free gift and for a gift
// without a reward.
std::string GetGiftRewardText(const StoreItemDefinition& item) {
    const StoreFreeGiftSection* gift = item.FreeGift();
    return gift && gift->Reward ? Texts::ResolveSummary(*gift->Reward) : "";
}

}  // namespace

// The press looks the item up anew instead of keeping the one that was last shown, and does
// nothing while either the catalog entry or the store is missing. The call to Buy is virtual, so a
// subclass can add a step of its own.
Element PlacedCard::BuildPrice(Text*& strike) {
    return PriceColumn("offer_" + _itemId, _buyButton, strike).OnClick([this] {
        if (const StoreItemDefinition* item = GetDefinition(); item && _storeService) Buy(*_storeService, *item);
    });
}

void PlacedCard::OnEnable() {
    StoreCountdownTicker::EnsureRunning();
    ListenWhileEnabled(IAPManager::OnServiceReady, this, &PlacedCard::Bind);
    ListenWhileEnabled(Localization::OnLanguageChanged, this, &PlacedCard::Populate);
    ListenWhileEnabled(StoreCountdownTicker::Tick, this, &PlacedCard::Populate);
    // The service may have been ready before this card was enabled, in which case waiting for the
    // signal alone would leave the card without a store.
    IAPManager::Service ? Bind(*IAPManager::Service) : Populate();
}

// Gives null without a manager, without a catalog or for an unknown id. Populate hides the card
// for each of these.
const StoreItemDefinition* PlacedCard::GetDefinition() const {
    const StoreCatalog* catalog = IAPManager::Instance ? IAPManager::Instance->GetCatalog() : nullptr;
    return catalog ? catalog->TryGetItem(_itemId) : nullptr;
}

void PlacedCard::Bind(IStoreService& service) {
    _storeService = &service;
    // An empty id stands for a change that is not tied to one item, so the card refreshes for that
    // as well as for its own id.
    _itemChanged = service.ItemChanged.Subscribe([this](const std::string& id) {
        if (id.empty() || id == _itemId) Populate();
    });
    _pricesUpdated = service.PricesUpdated.Subscribe(this, &PlacedCard::Populate);
    Populate();
}

void PlacedCard::Unbind() {
    _itemChanged.Reset();
    _pricesUpdated.Reset();
    _storeService = nullptr;
}

// The definition comes from the catalog and the view from the store, and the card hides if either
// is missing. Without a service the authored view takes the store's place, so a missing view can
// only be the store's answer.
void PlacedCard::Populate() {
    const StoreItemDefinition* item = GetDefinition();
    if (!item) return GetNode().SetActive(false);
    const std::optional<StoreItemView> view = _storeService ? _storeService->GetItem(_itemId) : AuthoredView(*item);
    if (!view) return GetNode().SetActive(false);

    Fill(*item, *view);
    _buyButton->SetInteractable(view->State == StoreItemState::Available);
    // Only a view that came from the store is reported as shown, and only after the card has been
    // filled.
    if (_storeService) _storeService->NotifyOfferShown(view->Id, _placement);
}

void PlacedCard::SetBuyCaption(const StoreItemView& view, bool comesBack) {
    // The wait replaces the price only if all four conditions hold. A daily deal that has a price,
    // is unavailable and has 90 seconds left shows those 90 seconds on a secondary button. The
    // same view with comesBack false, as for a pack, keeps its price on a primary button.
    const bool waiting = comesBack && HasPrice(view) && view.State == StoreItemState::Unavailable && view.RemainingTime;
    const std::string caption = waiting ? StoreCountdownText::Format(*view.RemainingTime) : view.Price;
    _buyButton->SetCaption(caption);
    _buyButton->SetLook(waiting ? ButtonLook::Secondary : ButtonLook::Primary);
    // Without a price, as while the store cannot be reached, there is nothing to press.
    _buyButton->SetShown(!IsBlank(caption));
}

void PlacedCard::Buy(IStoreService& service, const StoreItemDefinition& item) {
    BuyOrSayWhy(service, item.Id(), _placement);
}

// Makes only the labels that the kind needs: a pack gets _timerText, a daily deal gets
// _refreshText and a gift gets neither. The others stay null for the life of the card.
GemOfferItem::GemOfferItem(Node& node, const std::string& itemId, Kind kind, std::string placement)
    : PlacedCard(node, itemId, std::move(placement)) {
    Element texts = Lines(Chip(Label(_badgeText, kLabel.In(kInk))).SelfX(Align::Start).Ref(_badge));
    if (kind == Kind::DailyDeal) texts.Append(Label(_refreshText, kCardFlag));
    if (kind == Kind::Pack) texts.Append(Label(_timerText, kCardFlag));
    Button* button = nullptr;
    Mount(node,
          WideCard().Holding(
              CardPicture(_itemSprite, kTouchSize),
              std::move(texts).Holding(Label(_offerTitle, kStrong.OneLine()), Label(_chipText, kSmall.Lines(2))).Grow(),
              BuildPrice(_offerPrice).Ref(button)));
    // Has to follow Mount, since the button and the refresh label are dereferenced here and start
    // out as null.
    if (kind == Kind::DailyDeal) node.Add<DailyDeal>(itemId, *button, *_refreshText);
}

void GemOfferItem::Fill(const StoreItemDefinition& item, const StoreItemView& view) {
    const StoreItemView authored = AuthoredView(item);
    // The chip takes the first text that is not blank: the store's saving, the authored saving,
    // then the gift's reward. A free gift with no saving in either place therefore shows what it
    // gives.
    std::string chip = IsBlank(view.Savings) ? authored.Savings : view.Savings;
    if (IsBlank(chip)) chip = GetGiftRewardText(item);

    SetText(_badgeText, view.Badge, &_badge->GetNode());
    _badge->background = item.Presentation() ? item.Presentation()->BadgeColor : Color::White();
    SetText(_offerTitle, view.Title);
    SetText(_offerPrice, StrikeOf(view));
    SetText(_chipText, chip);
    SetBuyCaption(view, item.IsFreeGift() || item.IsDailyDeal());
    SetImage(_itemSprite, view.Icon.empty() ? authored.Icon : view.Icon);
    SetText(_timerText, CountdownOf(view));
    // The deal's own countdown, which it writes at every frame.
    if (_refreshText) _refreshText->SetShown(HasPrice(view));
}

// Everything but a gift that requires an advert goes straight to the base class. The advert's
// callback also names PlacedCard::Buy outright, because the virtual call would come back here and
// ask for another advert. Without an advert manager a warning is logged and nothing is claimed.
void GemOfferItem::Buy(IStoreService& service, const StoreItemDefinition& item) {
    if (!item.FreeGift() || !item.FreeGift()->RequiresRewardedAd) return PlacedCard::Buy(service, item);
    if (!AdmobAdManager::Instance) return Log::Warning("GemOfferItem: AdmobAdManager is unavailable.");
    // The service is held here, so that the gift is paid even if the card is hidden while the advert runs.
    AdmobAdManager::Instance->ShowRewardedAdForGems(Guard([this, &service, &item] { PlacedCard::Buy(service, item); }),
                                                    kGiftRewardType);
}

SpecialOfferItem::SpecialOfferItem(Node& node, std::string itemId, Saving saving, std::string placement)
    : PlacedCard(node, std::move(itemId), std::move(placement)) {
    Element flags = Line(Label(_timerText, kCardFlag));
    Element texts = Lines(Label(_offerTitle, kHeading.OneLine()), Label(_offerDescription, kSmall.In(kSilver).Lines(3)),
                          _offerRewards.Build());
    // One saving label is made and the other pointer stays null. This has to happen before Mount,
    // which moves both groups into the card.
    saving == Saving::Flag ? flags.Append(Label(_percentageDiscount, kCardFlag))
                           : texts.Append(Label(_chipText, kCardFlag.In(kAccent)));
    Mount(node, WideCard(kOfferGround)
                    .Holding(CardPicture(_itemSprite, kCardPicture), Lines(std::move(flags), std::move(texts)).Grow(),
                             BuildPrice(_crossedOutPrice)));
}

void SpecialOfferItem::Fill(const StoreItemDefinition& item, const StoreItemView& view) {
    SetImage(_itemSprite, view.Icon);
    SetText(_offerTitle, view.Title);
    SetText(_offerDescription, view.Description);
    SetBuyCaption(view, item.IsDailyDeal());
    SetText(_crossedOutPrice, StrikeOf(view));
    // Both labels are given the same saving, as the constructor's choice decides which of them the
    // card has.
    SetText(_percentageDiscount, SavingOf(view));
    SetText(_chipText, SavingOf(view));
    SetText(_timerText, CountdownOf(view));
    _offerRewards.Populate(item);
}

}  // namespace pitchmoor
