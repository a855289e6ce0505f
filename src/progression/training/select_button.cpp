/*
 * Shows one training option as a row with its caption and effects, and reports when it becomes
 * selected. SetButton gives it a click action and fills in the effects for an attribute's value,
 * while SetSelectState recolours it and raises OnOptionClicked with its effects.
 */
#include "progression/training/select_button.h"

#include "career/game_manager.h"
#include "shell/kit/buttons.h"

namespace pitchmoor {
using namespace Theme;
namespace {

constexpr ButtonStyle kSelectedColor{kRaised, kAccent, kText};
constexpr ButtonStyle kDeselectedColor{kCard, kCard, kMuted};

}  // namespace

// Only the effects are moved out of the option, so its name can still be read below.
SelectButton::SelectButton(Node& node, TrainingOption option)
    : Component(node), _optionEffects(std::move(option.effects)) {
    Mount(node, ListRow(option.name, Label(Term(option.name), kStrong.Lines(2)).Ref(_buttonTexts).Grow(),
                        _effectRows.In(Line()))
                    .Border(kDeselectedColor.BorderColor, kLine)
                    .Ref(_button));
}

void SelectButton::SetButton(PlayerStatType stat, std::function<void()> action) {
    _button->AddListener(std::move(action));
    SetEffects(GameManager::Instance->GetMyPlayer()->GetPlayerStats().GetStatValue(stat));
}

void SelectButton::SetEffects(int value) {
    // Old rows go first, or each new attribute would add its effects below the previous ones.
    _effectRows.Clear();
    for (const Effect& effect : _optionEffects) _effectRows.Add().SetEffect(effect, value, /*calculateOnRating=*/true);
}

void SelectButton::SetSelectState(bool selected) {
    SetColors(selected ? kSelectedColor : kDeselectedColor);
    // Deselecting is silent, so clearing several buttons before selecting one raises a single
    // signal.
    if (selected) OnOptionClicked.Raise(_optionEffects);
}

void SelectButton::SetColors(const ButtonStyle& style) {
    _button->background = style.BackgroundColor;
    _button->borderColor = style.BorderColor;
    _buttonTexts->color = style.TextColor;
}

}  // namespace pitchmoor
