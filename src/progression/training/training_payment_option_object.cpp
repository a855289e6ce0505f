/*
 * Works out and shows what one way of paying costs and adds, for one or more steps at once.
 * Configure sets the price and points of a step and must come before any click, because it
 * supplies the callback that clicks call. Cost and increase are computed from the quantity
 * whenever they are asked for, so the card and its owner see the same figures. A click or a change
 * of quantity goes to the owner, which calls SetSelected in return.
 */
#include "progression/training/training_payment_option_object.h"

#include <fmt/core.h>

#include "engine/text/formats.h"
#include "shell/colors.h"
#include "shell/kit/buttons.h"
#include "world/people/player_stats.h"

namespace pitchmoor {
using namespace Theme;

TrainingPaymentOptionObject::TrainingPaymentOptionObject(Node& node, const std::string& name) : Component(node) {
    Mount(node, ListRow(name, Icon({}).Ref(_selectedCircle),
                        Lines(Label(_ratingIncrease, kHeading), Label(_ratingChange, kSmall)).Grow(),
                        Line().Hidden().Ref(_quantityButtons),
                        Line(Icon({}).Ref(_currencyIcon), Label(_costText, kHeading.OneLine())))
                    .OnClick([this] { _onSelected(*this, /*fromQuantityChange=*/false); })
                    .Ref(_card));
}

void TrainingPaymentOptionObject::Configure(BalanceType balanceType, int currentRating, int baseCost,
                                            int ratingIncrease, OnSelected onSelected) {
    _balanceType = balanceType;
    _currentRating = currentRating;
    // Price and points are at least 1. ChangeQuantity divides by the points, so a zero must not
    // get through.
    _baseCost = std::max(1, baseCost);
    _quantity = 1;
    _ratingPerQuantity = std::max(1, ratingIncrease);
    _onSelected = std::move(onSelected);

    // Every Configure hides the quantity buttons again, so ConfigureQuantityButtons has to come
    // after it.
    SetQuantityButtonsActive(false);
    RefreshText();
    SetSelected(false);
}

void TrainingPaymentOptionObject::SetSelected(bool selected) {
    // The namespace is needed, because the method's own name hides the free function.
    pitchmoor::SetSelected(*_card, selected);
    _selectedCircle->SetText(selected ? "radio_button_checked" : "radio_button_unchecked");
    _selectedCircle->color = selected ? Colors::PositiveEffectColor : kMuted;
}

int TrainingPaymentOptionObject::GetCost() const {
    // Multiplied in 64 bits, since 1,000,000,000 x 3 would already overflow an int, and only then
    // brought back to one.
    return Saturate(std::int64_t{_baseCost} * _quantity);
}

int TrainingPaymentOptionObject::GetRatingIncrease() const {
    // The last step may add less than its full points: 3 below the maximum, a step of 5 adds 3 and
    // costs the same. At the maximum the increase is 0.
    return std::min(_quantity * _ratingPerQuantity, PlayerStats::kMaxValue - _currentRating);
}

void TrainingPaymentOptionObject::RefreshText() {
    const bool isMoney = _balanceType == BalanceType::Money;
    _currencyIcon->SetText(isMoney ? "payments" : "diamond");
    _currencyIcon->color = isMoney ? kAccent : kGem;
    _costText->SetText(isMoney ? FormatMoney(GetCost()) : FormatCount(GetCost()));

    const int newRating = _currentRating + GetRatingIncrease();
    _ratingIncrease->SetText("+" + FormatCount(GetRatingIncrease()));
    _ratingChange->SetPlainText(fmt::format("{} > {}", FormatCount(_currentRating), FormatCount(newRating)));

    // The two quantity buttons are created together, so testing one is enough.
    if (!_decreaseButton) return;
    _decreaseButton->SetInteractable(_quantity > 1);
    _increaseButton->SetInteractable(newRating < PlayerStats::kMaxValue);
}

void TrainingPaymentOptionObject::ConfigureQuantityButtons() {
    // The buttons are created on the first call and reused later.
    if (!_decreaseButton) {
        _decreaseButton = &CreateQuantityButton("_fewer", "-");
        _increaseButton = &CreateQuantityButton("_more", "+");
    }
    _decreaseButton->SetListener([this] { ChangeQuantity(-1); });
    _increaseButton->SetListener([this] { ChangeQuantity(+1); });
    SetQuantityButtonsActive(true);
    RefreshText();
}

Button& TrainingPaymentOptionObject::CreateQuantityButton(const std::string& suffix, const std::string& label) {
    return *SmallButton(_card->GetNode().GetName() + suffix, label).Into(*_quantityButtons).Get<Button>();
}

void TrainingPaymentOptionObject::SetQuantityButtonsActive(bool active) {
    _quantityButtons->SetActive(active);
}

void TrainingPaymentOptionObject::ChangeQuantity(int delta) {
    const double stepsLeft = static_cast<double>(PlayerStats::kMaxValue - _currentRating) / _ratingPerQuantity;
    // The range ends at the step that reaches the maximum: with 12 points left and 5 a step, 12 /
    // 5 = 2.4 rounds up to 3. With no points left the upper end is still 1, which keeps the range
    // valid.
    const int quantity = Clamp(_quantity + delta, 1, std::max(1, CeilToInt(stepsLeft)));
    // At either end nothing changes, so the owner is not called.
    if (quantity == _quantity) return;
    _quantity = quantity;
    RefreshText();
    _onSelected(*this, /*fromQuantityChange=*/true);
}

}  // namespace pitchmoor
