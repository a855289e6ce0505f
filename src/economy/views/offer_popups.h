#pragma once

#include <functional>
#include <string>

#include "economy/offers/offer_popup_rule.h"
#include "economy/store/store_service.h"
#include "economy/views/card_parts.h"

namespace pitchmoor {

/// The tag of a rule's discount, "-12.5%", as the language writes a percentage; empty for none.
std::string FormatDiscount(double percent);

/// What one showing of a pop-up is filled from.
struct OfferPopupBinding {
    const StoreItemView& Item;
    const StoreItemDefinition& Definition;
    const OfferPopupRule& Rule;
    const IStoreService& Store;
};

/// An offer over the whole canvas, with the buttons "offer_buy" and "offer_later".
class OfferPopupViewBase : public Component {
public:
    using Dismissal = std::function<void(double dwellSeconds)>;

    virtual void Show(const OfferPopupBinding& binding, std::function<void()> buy, Dismissal dismiss);
    void Hide();

protected:
    using Component::Component;

    /// The contents lie under the picture.
    void Build(Paint ground, Element contents);
    Element BuildGemAmount();

private:
    void OnDisable() override;

    void FillTexts(const OfferPopupBinding& binding);
    void FillSavings(const OfferPopupBinding& binding);
    void BindInteractions(std::function<void()> buy, Dismissal dismiss);
    void UnbindInteractions();
    void ShowAnimated();
    void CompleteEntrance();
    void CancelAnimation();
    void SetAnswering(bool answering);

    Widget* _scrim = nullptr;
    Node* _animationTarget = nullptr;
    Text* _offerTimerText = nullptr;
    Text* _offerTitle = nullptr;
    Text* _descriptionText = nullptr;
    Text* _gemAmount = nullptr;
    Node* _discountTagObject = nullptr;
    Text* _discountText = nullptr;
    Image* _sprite = nullptr;
    Node* _discountParentObject = nullptr;
    Text* _normalWorthText = nullptr;
    Text* _youSaveText = nullptr;
    CaptionButton* _buyButton = nullptr;
    CaptionButton* _maybeLaterButton = nullptr;
};

/// The pop-up of an offer that gives gems alone.
class GemPackageOfferPopup : public OfferPopupViewBase {
public:
    explicit GemPackageOfferPopup(Node& node) : OfferPopupViewBase(node) {
        Build({Theme::kRaised, Theme::kCard}, BuildGemAmount());
    }
};

/// The pop-up that lists an offer's rewards.
class BundleOfferPopup : public OfferPopupViewBase {
public:
    explicit BundleOfferPopup(Node& node);

    void Show(const OfferPopupBinding& binding, std::function<void()> buy, Dismissal dismiss) override;

private:
    OfferRewardRows _offerRewards;
    Node* _rewardsBox = nullptr;
};

}  // namespace pitchmoor
