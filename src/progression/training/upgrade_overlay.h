#pragma once

#include <string>

#include "engine/core/component.h"
#include "world/people/player_stat_type.h"

namespace pitchmoor {

class BadgeView;
class CaptionButton;
class SheetView;
class Text;
class TrainingPaymentOptionObject;

/// The sheet in which the user pays, with money or with gems, to raise one attribute.
class UpgradeOverlay : public Component {
public:
    explicit UpgradeOverlay(Node& node);

    void EnableOverlay(PlayerStatType stat, int value);
    void DisableOverlay();
    /// Trains and saves the career. Too few gems lead to an offer or to the store.
    void ConfirmSelection();
    void OpenStore(int tab);

private:
    void OnCreate() override;
    void ConfigurePaymentOptions();
    void SelectOption(TrainingPaymentOptionObject& option);
    void RefreshPreview();
    void SetConfirmInteractable(bool interactable);
    std::string GetFormattedCost() const;
    void Train();
    void AnswerGemShortage();

    SheetView* _overlayObject = nullptr;
    Text* _attributeName = nullptr;
    BadgeView* _oldAttributeRating = nullptr;
    BadgeView* _newAttributeRating = nullptr;
    TrainingPaymentOptionObject* _moneyOption = nullptr;
    TrainingPaymentOptionObject* _gemOption = nullptr;
    CaptionButton* _confirmButton = nullptr;

    TrainingPaymentOptionObject* _selectedOption = nullptr;
    PlayerStatType _selectedStat = PlayerStatType::PassingPower;
    int _currentRating = 0;
};

}  // namespace pitchmoor
