#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/canvas/row_list.h"
#include "progression/events/training_effect.h"

namespace pitchmoor {

class Button;
class Text;

struct ButtonStyle {
    Color BackgroundColor;
    Color BorderColor;
    Color TextColor;
};

/// A way to train in the older panel: what it costs and gives, in order.
struct TrainingOption {
    /// Names its button, and is the term of its caption.
    std::string name;
    std::vector<Effect> effects;
};

/// One option of the older training panel.
class SelectButton : public Component {
public:
    static inline Signal<const std::vector<Effect>&> OnOptionClicked;

    SelectButton(Node& node, TrainingOption option);

    /// Adds the action to those of earlier calls, and shows the prices for the user's attribute.
    void SetButton(PlayerStatType stat, std::function<void()> action);
    void SetEffects(int value);
    void SetSelectState(bool selected);
    void SetColors(const ButtonStyle& style);

private:
    std::vector<Effect> _optionEffects;
    Button* _button = nullptr;
    Text* _buttonTexts = nullptr;
    RowList<TrainingEffect> _effectRows;
};

}  // namespace pitchmoor
