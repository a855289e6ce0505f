/*
 * Declares the card that offers one playing style and reports which style it stands for.
 */
#pragma once

#include "shell/kit/buttons.h"
#include "ui/creation/player_style_definition.h"

namespace pitchmoor {

/// The card of one playing style.
class PlayerStyleChoiceView : public Component {
public:
    PlayerStyleChoiceView(Node& node, PlayerStyleDefinitionSO definition);

    PlayerStyle GetPlayerStyle() const { return _definition._playerStyle; }
    // The qualified name reaches the free function, which this method would otherwise hide.
    void SetSelected(bool selected) { pitchmoor::SetSelected(*_button, selected); }

private:
    void OnEnable() override;

    PlayerStyleDefinitionSO _definition;
    Button* _button = nullptr;
    std::vector<Text*> _attributes;
};

}  // namespace pitchmoor
