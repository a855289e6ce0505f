/*
 * Presents a store offer as a modal popup that fades and scales in. A derived popup calls Build
 * once with its own contents; each Show then starts the entrance, fills the texts and savings from
 * the binding, and attaches the two callbacks. Texts come from the rule's translated terms first
 * and fall back to the rule's own wording or the store item. Hiding or disabling the popup
 * finishes the animation, and disabling it also drops the callbacks.
 */
#include "economy/views/offer_popups.h"

#include "economy/offers/offer_popup_rule.h"
#include "economy/store/store_service.h"
#include "economy/store/store_texts.h"
#include "engine/core/tween.h"
#include "engine/text/formats.h"
#include "engine/text/strings.h"

namespace pitchmoor {

using namespace Theme;

namespace {

using Texts = StoreLocalization;

constexpr float kAnimationDuration = 0.3f;
constexpr float kStartScale = 0.88f;
constexpr float kPopupPicture = 300;
constexpr int kDiscountDigits = 1;

std::string Or(std::string text, const std::string& fallback) {
    return IsBlank(text) ? fallback : text;
}

// A translation equal to its key is taken as missing, and a blank one gives way to the fallback as
// well.
std::string Resolve(const std::string& termKey, const std::string& fallback) {
    const std::string translation = Texts::TranslateTerm(termKey);
    return translation == termKey ? fallback : Or(translation, fallback);
}

// Empty for zero or fewer gems, which hides the amount label.
std::string FormatGems(int gems) {
    return gems > 0 ? Texts::FormatNumber(gems) + ' ' + Or(Texts::TranslateTerm("gems"), "gems") : "";
}

// The price that the offer is measured against. With a price of 4 and a multiplier of 2.5 it is
// 10; a fixed value is taken as it stands; for a reference item both currency codes go into the
// comparison. A reference item that the store does not know is replaced by an empty view, and no
// strike mode gives the default Decimal.
Decimal GetReferencePrice(const StorePresentationSection& presentation, const OfferPopupBinding& binding) {
    switch (presentation.StrikeMode) {
        case StrikePriceMode::ReferenceItem: {
            const StoreItemView reference = binding.Store.GetItem(presentation.ReferenceItem).value_or(StoreItemView{});
            return PriceText::Comparable(reference.PriceAmount, reference.CurrencyCode.value_or(""),
                                         binding.Item.CurrencyCode.value_or(""));
        }
        case StrikePriceMode::FixedValue: return Decimal::FromDouble(presentation.FixedStrikeValue);
        case StrikePriceMode::Multiplier:
            return binding.Item.PriceAmount * Decimal::FromDouble(presentation.StrikeMultiplier);
        case StrikePriceMode::None: break;
    }
    return {};
}

// Empty unless the item has a presentation, a price above zero and a reference strictly above that
// price, so an equal or lower reference never yields a saving.
std::string GetMoneySaved(const OfferPopupBinding& binding) {
    const Decimal price = binding.Item.PriceAmount;
    if (!binding.Definition.Presentation() || price <= Decimal()) return {};
    const Decimal reference = GetReferencePrice(*binding.Definition.Presentation(), binding);
    return reference > price ? PriceText::Savings(price, reference, binding.Item.CurrencyCode.value_or("")) : "";
}

}  // namespace

// Takes the discount as a positive number and adds the minus itself: 25 gives a text that starts
// with "-", while 0 and -25 give an empty one.
std::string FormatDiscount(double percent) {
    return percent > 0 ? "-" + FormatShortPercent(percent, kDiscountDigits, Texts::ActiveCulture()) : "";
}

Element OfferPopupViewBase::BuildGemAmount() {
    return Label(_gemAmount, kTitle.In(kGem).Centered().OneLine());
}

// Must run before Show, Hide or OnDisable, which use the pointers bound here without checking
// them. It ends with the node inactive, so a freshly built popup stays out of sight until Show.
void OfferPopupViewBase::Build(Paint ground, Element contents) {
    Element card =
        Card(Lines(Label(_offerTimerText, kCardFlag.Centered()), Label(_offerTitle, kTitle.Centered().Lines(2)),
                   Label(_descriptionText, kBody.In(kSilver).Centered().Lines(4))),
             CardPicture(_sprite, kPopupPicture), std::move(contents),
             Chip(Label(_discountText, kStrong.In(kInk).OneLine()))
                 .Fill(kGold)
                 .SelfX(Align::Center)
                 .Ref(_discountTagObject),
             Row(Label(_normalWorthText, kBody.In(kSilver)), Label(_youSaveText, kStrong.In(kAccent)))
                 .Gap(kGap)
                 .AlignX(Align::Center)
                 .Ref(_discountParentObject),
             List(PrimaryButton("offer_buy", {}).Ref(_buyButton),
                  SmallButton("offer_later", {}).Shortcut("Escape").Ref(_maybeLaterButton)))
            .Fill(ground)
            .Gap(kGap)
            .Ref(_animationTarget);
    Mount(GetNode(), Modal(Layer::Offer, std::move(card)).Ref(_scrim));
    _scrim->SetShown(true);
    GetNode().SetActive(false);
}

// The callbacks are bound last, after the node is active, because OnDisable removes them whenever
// the popup goes away. Each Show therefore has to supply them again.
void OfferPopupViewBase::Show(const OfferPopupBinding& binding, std::function<void()> buy, Dismissal dismiss) {
    ShowAnimated();
    FillTexts(binding);
    FillSavings(binding);
    BindInteractions(std::move(buy), std::move(dismiss));
}

// The animation is brought to its end state first, so the popup is not left half faded or scaled.
void OfferPopupViewBase::Hide() {
    CancelAnimation();
    GetNode().SetActive(false);
}

void OfferPopupViewBase::OnDisable() {
    CancelAnimation();
    UnbindInteractions();
}

void OfferPopupViewBase::FillTexts(const OfferPopupBinding& binding) {
    const OfferPopupContent& content = binding.Rule.content;
    // A copy, so that CountdownOf sees the translated prefix while the binding stays unchanged.
    StoreItemView item = binding.Item;
    item.TimerPrefix = Or(Texts::TranslateTerm("timerprefix"), item.TimerPrefix);

    SetText(_offerTitle, Resolve(content.titleTermKey, item.Title));
    SetText(_descriptionText, item.Description);
    SetImage(_sprite, item.Icon);
    SetText(_offerTimerText, CountdownOf(item));
    SetText(_gemAmount, FormatGems(binding.Definition.GetGemAmount()));
    // Without a wording of its own the button shows the price. Only an item in the Available state
    // can be bought.
    _buyButton->SetCaption(Resolve(content.buyTermKey, item.Price));
    _buyButton->SetInteractable(item.State == StoreItemState::Available);
    _maybeLaterButton->SetCaption(Resolve(content.maybeLaterTermKey, Texts::TranslateTerm("store/maybe_later")));
}

// The discount is the first of these that is not blank: the translated term, the rule's text, the
// item's subtitle, the formatted percentage. The worth falls back to the struck price behind a
// prefix, and the saving to the amount from GetMoneySaved.
void OfferPopupViewBase::FillSavings(const OfferPopupBinding& binding) {
    const OfferPopupContent& content = binding.Rule.content;
    std::string discount = Or(Resolve(content.discountTermKey, content.discountText), binding.Item.Subtitle);
    discount = Or(discount, FormatDiscount(content.discountPercent));
    // A subtitle that counts the gems, as a daily deal's does, would repeat the amount above it.
    if (discount == FormatGems(binding.Definition.GetGemAmount())) discount.clear();

    std::string worth = Resolve(content.normalWorthTermKey, content.normalWorthText);
    if (IsBlank(worth) && !IsBlank(binding.Item.Strike)) {
        worth = Or(Texts::TranslateTerm("worth_prefix"), "Worth:") + ' ' + binding.Item.Strike;
    }
    std::string youSave = Resolve(content.youSaveTermKey, content.youSaveText);
    if (const std::string saved = GetMoneySaved(binding); IsBlank(youSave) && !saved.empty()) {
        youSave = Or(Texts::TranslateTerm("store/you_save", {.Save = saved}), "You save " + saved);
    }
    // What an offer saves is told only beside what it costs.
    if (!HasPrice(binding.Item)) discount = worth = youSave = "";
    // The tag is passed as the frame, so a blank discount hides the whole chip and not just its
    // text.
    SetText(_discountText, discount, _discountTagObject);
    SetText(_normalWorthText, worth);
    SetText(_youSaveText, youSave);
    // The row stays as long as one of its two texts has something to say.
    _discountParentObject->SetActive(!IsBlank(worth) || !IsBlank(youSave));
}

// Dismissal receives how long the popup was up, counted in real time from this call, so the
// entrance is included.
void OfferPopupViewBase::BindInteractions(std::function<void()> buy, Dismissal dismiss) {
    _buyButton->SetListener(std::move(buy));
    _maybeLaterButton->SetListener(
        [dismiss = std::move(dismiss), shownAt = Time::RealNow()] { dismiss(Time::RealNow() - shownAt); });
}

// Also releases whatever the callbacks had captured.
void OfferPopupViewBase::UnbindInteractions() {
    _buyButton->RemoveAllListeners();
    _maybeLaterButton->RemoveAllListeners();
}

// CancelAnimation puts the popup into its finished state, so the starting opacity, scale and
// disabled buttons must be set after it. Both tweens use real time and last 0.3 seconds; the
// buttons answer only once the fade completes.
void OfferPopupViewBase::ShowAnimated() {
    GetNode().SetActive(true);
    CancelAnimation();
    _scrim->opacity = 0;
    SetAnswering(false);
    _animationTarget->localScale = Vec2(kStartScale);
    Tween::Scale(*_animationTarget, Vec2(1), kAnimationDuration).SetEase(Ease::OutBack).UseRealTime();
    Tween::Value(GetNode(), 0, 1, kAnimationDuration, [this](float alpha) { _scrim->opacity = alpha; })
        .SetEase(Ease::OutQuad)
        .UseRealTime()
        .OnComplete([this] { CompleteEntrance(); });
}

// Sets the exact end values, so the result does not depend on which tween finished last or whether
// one was cancelled.
void OfferPopupViewBase::CompleteEntrance() {
    _animationTarget->localScale = Vec2(1);
    _scrim->opacity = 1;
    SetAnswering(true);
}

// The fade runs on the popup's node and the scale on the card, so both have to be cancelled.
void OfferPopupViewBase::CancelAnimation() {
    Tween::CancelAll(GetNode());
    Tween::CancelAll(*_animationTarget);
    CompleteEntrance();
}

// Uses SetEnabled and leaves the interactable flag alone, so the end of the entrance does not undo
// what FillTexts decided for an unavailable item.
void OfferPopupViewBase::SetAnswering(bool answering) {
    _buyButton->SetEnabled(answering);
    _maybeLaterButton->SetEnabled(answering);
}

// Build is called here and not by the base constructor, because _offerRewards belongs to this
// class and does not exist until the base is done.
BundleOfferPopup::BundleOfferPopup(Node& node) : OfferPopupViewBase(node) {
    Build(kOfferGround,
          List(BuildGemAmount(),
               _offerRewards.Build().Padding(kGap).Fill(kInk.WithAlpha(0.35f)).Radius(kSmallCorner).Ref(_rewardsBox)));
}

void BundleOfferPopup::Show(const OfferPopupBinding& binding, std::function<void()> buy, Dismissal dismiss) {
    OfferPopupViewBase::Show(binding, std::move(buy), std::move(dismiss));
    _offerRewards.Populate(binding.Definition);
    // A lone reward of gems would only repeat the amount above it.
    const std::vector<const StoreReward*> rewards = binding.Definition.GetRewards();
    // Two or more rewards show the box, even if one is gems; a single one shows it only if it is
    // not gems, and none hides it.
    _rewardsBox->SetActive(rewards.size() > 1 || (rewards.size() == 1 && !rewards.front()->AsGems()));
}

}  // namespace pitchmoor
