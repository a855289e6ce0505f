#pragma once

#include <functional>
#include <string>

#include "career/balance.h"
#include "engine/core/component.h"

namespace pitchmoor {

class Button;
class Text;

/// A card of the training sheet: one way to pay, its price, and what it adds to the attribute.
class TrainingPaymentOptionObject : public Component {
public:
    using OnSelected = std::function<void(TrainingPaymentOptionObject&, bool /*fromQuantityChange*/)>;

    /// The name is that of the card's control.
    TrainingPaymentOptionObject(Node& node, const std::string& name);

    void Configure(BalanceType balanceType, int currentRating, int baseCost, int ratingIncrease, OnSelected onSelected);
    void SetSelected(bool selected);

    BalanceType GetBalanceType() const { return _balanceType; }
    int GetQuantity() const { return _quantity; }
    int GetCost() const;
    /// No further than the attribute's maximum.
    int GetRatingIncrease() const;

    // Buying several steps at once. The buttons are `<name>_fewer` and `<name>_more`.
    void ConfigureQuantityButtons();
    void SetQuantityButtonsActive(bool active);
    void ChangeQuantity(int delta);

private:
    Button& CreateQuantityButton(const std::string& suffix, const std::string& label);
    void RefreshText();

    Button* _card = nullptr;
    Text* _currencyIcon = nullptr;
    Text* _costText = nullptr;
    Text* _selectedCircle = nullptr;
    Text* _ratingIncrease = nullptr;
    Text* _ratingChange = nullptr;
    Node* _quantityButtons = nullptr;
    Button* _decreaseButton = nullptr;
    Button* _increaseButton = nullptr;

    BalanceType _balanceType = BalanceType::Money;
    OnSelected _onSelected;
    int _currentRating = 0;
    int _baseCost = 1;
    int _quantity = 1;
    int _ratingPerQuantity = 1;
};

}  // namespace pitchmoor
