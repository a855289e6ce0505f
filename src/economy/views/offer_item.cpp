/*
 * Shows a good that is sold for gems on a card, and asks for confirmation in a sheet. Both are
 * laid out once and refilled from a ShopGood. Neither takes any gems itself: the callback that the
 * caller passes in decides what a tap or a confirmation does. The sheet is reached through one
 * static instance.
 */
#include "economy/views/offer_item.h"

#include "career/game_manager.h"
#include "engine/text/strings.h"

namespace pitchmoor {

using namespace Theme;

OfferItem::OfferItem(Node& node, std::string buttonName) : Component(node) {
    Mount(node, NarrowCard().Holding(Label(Term("store/popular"), kCardFlag.Centered()).Ref(_mostPopularTag),
                                     Label(Term("store/best_value"), kCardFlag.Centered()).Ref(_bestValueTag),
                                     Stack(CardPicture(_itemSprite, kPackPicture),
                                           Stack().Overlay(Align::End, Align::Start).Ref(_corner)),
                                     Label(_offerTitle, kStrong.Centered().Lines(2)), Spacer().MinHeight(kTinyGap),
                                     SmallButton(std::move(buttonName), {}).Ref(_buyButton)));
}

void OfferItem::SetOfferItem(const ShopGood& good, std::function<void()> onBought, bool mostPopular, bool bestValue) {
    SetImage(_itemSprite, good.sprite);
    _mostPopularTag->SetActive(mostPopular);
    _bestValueTag->SetActive(bestValue);
    // Puts a bonus on a line of its own: "Gems +50" breaks before the plus. The label has two
    // lines, which suits a name with one plus.
    _offerTitle->SetText(ReplaceAll(good.name, "+", "\n+"));
    _buyButton->SetCaption(good.priceText);
    // The balance is read only here, so the card must be set again after gems are earned or spent.
    _buyButton->SetInteractable(GameManager::Instance->GetBalance().GetBalance(BalanceType::Gem) >= good.priceInGems);
    _buyButton->SetListener(std::move(onBought));
}

// The cancel handler reaches _sheet through this when it is tapped, since the pointer is still
// null while the layout is being put together.
ConfirmPurchaseOverlay::ConfirmPurchaseOverlay(Node& node) : Component(node) {
    Mount(node,
          Sheet("shop", Term("store/confirm_title"),
                WideCard().Holding(CardPicture(_productImage, kCardPicture),
                                   Lines(Label(_productName, kHeading.Lines(2)), Label(_itemBoosts, kSmall)).Grow(),
                                   Label(_costText, kHeading)),
                Line(SecondaryButton("shop_cancel", Term("shell_cancel")).Grow().OnClick([this] { _sheet->Close(); }),
                     PrimaryButton("shop_confirm", Term("store/buy")).Grow().Ref(_confirmButton)))
              .Ref(_sheet));
}

void ConfirmPurchaseOverlay::OnCreate() {
    if (Instance) return SetEnabled(false);
    Instance = this;
}

// Only the overlay that holds the instance clears it, so destroying a switched-off duplicate
// leaves the working one reachable.
void ConfirmPurchaseOverlay::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void ConfirmPurchaseOverlay::ShowOverlay(std::function<void()> confirm, const ShopGood& good,
                                         const std::vector<std::string>& statBoosts) {
    SetImage(_productImage, good.sprite);
    _productName->SetText(good.name);
    _costText->SetText(good.priceText);
    // Without boosts the joined text is empty, which hides the line.
    SetText(_itemBoosts, Join(statBoosts, "\n"));
    _sheet->Open();
    // SetListener takes the place of the previous good's callback, so it must come before
    // AddListener; the other way round, the closing of the sheet would be lost.
    _confirmButton->SetListener(std::move(confirm));
    _confirmButton->AddListener([this] { _sheet->Close(); });
}

}  // namespace pitchmoor
