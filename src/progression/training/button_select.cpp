/*
 * Runs a training session in which the user picks one of three options for an attribute and
 * confirms it. A click on an attribute row reaches SelectStat, which opens the sheet, prices the
 * options and selects the first. Selecting an option makes its SelectButton raise a signal, which
 * brings its effects back to SelectEffects and decides whether confirming is possible.
 * ConfirmSelection then applies those effects in order, so the selected attribute and effects are
 * the state that the steps share.
 */
#include "progression/training/button_select.h"

#include "career/announcements.h"
#include "career/misc_settings.h"
#include "career/save/save_manager.h"
#include "engine/core/log.h"
#include "progression/events/users_manager.h"
#include "progression/training/select_button.h"
#include "progression/training/stat_ui.h"
#include "progression/training/training_analytics.h"
#include "shell/colors.h"
#include "shell/kit.h"
#include "world/people/manager.h"

namespace pitchmoor {
namespace {

// The price stands before the gain in each list. ConfirmSelection stops at the first effect that
// fails, so gems that can't be paid leave the attribute as it was. Camp training adds 5 points,
// the other two add 1.
std::vector<TrainingOption> Options() {
    using enum EffectCategory;
    return {{"training_with_club", {{WeeklyTraining, 0}, {Stat, 1}, {ManagerRelations, 2}}},
            {"training_with_coach", {{Salary, 0}, {Stat, 1}}},
            {"training_at_camp", {{Gems, 0}, {Stat, 5}}}};
}

}  // namespace

ButtonSelect::ButtonSelect(Node& node) : Component(node) {
    Element options = List();
    for (TrainingOption& option : Options()) {
        options.Append(Embed<SelectButton>(std::move(option)).Ref(_buttons.emplace_back()));
    }
    Mount(node, Sheet("session", Term("training_title"), std::move(options),
                      PrimaryButton("session_confirm", Term("training_start"))
                          .OnClick([this] { ConfirmSelection(); })
                          .Ref(_confirmButton))
                    .Ref(_sheet));
}

void ButtonSelect::OnStart() {
    Listen(StatUI::OnUpgradeButtonClicked, [this](PlayerStatType stat, int) { SelectStat(stat); });
    Listen(SelectButton::OnOptionClicked, this, &ButtonSelect::SelectEffects);
}

// The attribute is stored before the buttons are set, because their prices and CheckConfirm both
// read its current value. Whatever was selected last time, the sheet ends up on option 0.
void ButtonSelect::SelectStat(PlayerStatType stat) {
    _selectedStat = stat;
    _sheet->Open();
    SetButtons();
    SetSelectButtonState(0);
}

void ButtonSelect::SetButtons() {
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        _buttons[i]->SetButton(_selectedStat, [this, i] { SetSelectButtonState(i); });
    }
    SetSelectButtonState(_selectedIndex);
}

// Every button is cleared first, so that just one is marked. Marking it raises OnOptionClicked,
// and that is how SelectEffects learns of the choice. An index past the last button throws.
void ButtonSelect::SetSelectButtonState(std::size_t index) {
    for (SelectButton* button : _buttons) button->SetSelectState(false);
    _buttons.at(index)->SetSelectState(true);
    _selectedIndex = index;
}

void ButtonSelect::SelectEffects(const std::vector<Effect>& effects) {
    // The list is copied, and it must be in place before CheckConfirm, which goes through the
    // stored effects.
    _selectedEffects = effects;
    const bool usable = CheckConfirm();
    _confirmButton->SetInteractable(usable);
    _confirmButton->background = usable ? Colors::PositiveEffectColor : Colors::NeutralEffectColor;
}

// Prices depend on the attribute's present value. Too little money or a used-up weekly session
// blocks the option.
bool ButtonSelect::CheckConfirm() const {
    GameManager& career = *GameManager::Instance;
    const Balance& wallet = career.GetBalance();
    const MiscSettings& prices = *MiscSettings::Instance;
    for (const Effect& effect : _selectedEffects) {
        using enum EffectCategory;
        const EffectCategory category = effect.GetEffectCategory();
        if (category == Salary && !wallet.CheckSalaryBalance(prices.GetSalaryCost(GetCurrentValue()))) return false;
        // This leaves the loop at once, so effects listed after a gem price that can't be met are
        // not checked.
        if (category == Gems && !wallet.CheckGemBalance(prices.GetGemCost(GetCurrentValue()))) return true;
        if (category == WeeklyTraining && !career.IsWeeklyTrainingAvailable()) return false;
    }
    return true;
}

void ButtonSelect::ConfirmSelection() {
    _sheet->Close();
    for (const Effect& effect : _selectedEffects) {
        // A StatUI row adds this amount to the value it holds, so the signal goes out before Apply
        // changes the attribute.
        OnStatUpgraded.Raise(_selectedStat, TruncateToInt(effect.GetEffectAmount()));
        if (Apply(effect)) continue;
        // Only a failed gem payment gets here. The session is then neither counted nor saved.
        OpenScreen(CanvasKey::StoreMenu);
        return AnnounceInToast("skills_notenoughgems");
    }
    // Counted once for the session, however many effects it had.
    GameManager::Instance->AddToSkillsTrainedAmount();
    SaveManager::Instance->SaveData(/*showNotification=*/false);
}

bool ButtonSelect::Apply(const Effect& effect) const {
    GameManager& career = *GameManager::Instance;
    // Read before anything is applied, so the price and the logged level belong to the value
    // before training.
    const int value = GetCurrentValue();
    switch (effect.GetEffectCategory()) {
        case EffectCategory::Salary: {
            const int cost = MiscSettings::Instance->GetSalaryCost(value);
            career.GetBalance().MakeSalaryPurchase(cost);
            LogSkillTrained(_selectedStat, "salary", cost, value);
            break;
        }
        case EffectCategory::Gems: {
            const int cost = MiscSettings::Instance->GetGemCost(value);
            // Both the check and the purchase itself must succeed, and nothing is logged unless
            // the gems were spent.
            if (!career.GetBalance().CheckGemBalance(cost) || !career.GetBalance().MakeGemPurchase(cost)) return false;
            LogSkillTrained(_selectedStat, "gems", cost, value);
            break;
        }
        case EffectCategory::ManagerRelations:
            if (Manager* manager = FindUsersManager()) {
                manager->ImproveRelationship(FloorToInt(effect.GetEffectAmount()));
            } else {
                // A user without a manager still completes the session, since this case counts as
                // applied.
                Log::Info("Can't improve relations with no club!");
            }
            break;
        case EffectCategory::Stat:
            career.GetMyPlayer()->GetPlayerStats().UpgradeStat(_selectedStat, TruncateToInt(effect.GetEffectAmount()));
            Log::Info("Improved stat by {}!", effect.GetEffectAmount());
            break;
        case EffectCategory::WeeklyTraining: career.UseWeeklyTraining(); break;
        default: break;
    }
    return true;
}

// Needs a user's player to exist, as there is no check for one here.
int ButtonSelect::GetCurrentValue() const {
    return GameManager::Instance->GetMyPlayer()->GetPlayerStats().GetStatValue(_selectedStat);
}

}  // namespace pitchmoor
