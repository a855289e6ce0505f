#pragma once

#include <vector>

#include "career/effect.h"
#include "engine/core/component.h"

namespace pitchmoor {

class Button;
class SelectButton;
class SheetView;

/// The older training panel, with a free session each week. `UpgradeOverlay` switches it off before it first listens.
class ButtonSelect : public Component {
public:
    static inline Signal<PlayerStatType, int /*amount*/> OnStatUpgraded;

    explicit ButtonSelect(Node& node);

    void SelectStat(PlayerStatType stat);
    void SetSelectButtonState(std::size_t index);
    void SelectEffects(const std::vector<Effect>& effects);
    /// True when gems are lacking, too: confirming then leads to the store.
    bool CheckConfirm() const;
    void ConfirmSelection();

private:
    void OnStart() override;
    void SetButtons();
    /// False when it could not be paid.
    bool Apply(const Effect& effect) const;
    int GetCurrentValue() const;

    SheetView* _sheet = nullptr;
    std::vector<SelectButton*> _buttons;
    Button* _confirmButton = nullptr;

    PlayerStatType _selectedStat = PlayerStatType::PassingPower;
    std::vector<Effect> _selectedEffects;
    std::size_t _selectedIndex = 0;
};

}  // namespace pitchmoor
