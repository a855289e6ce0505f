/*
 * Lets the user train one attribute for money or for gems, and carries out the payment. A click on
 * an attribute row reaches EnableOverlay, which prices both options and selects money. Each
 * selection passes through SelectOption to RefreshPreview, which updates the new rating, the
 * caption and whether confirming is possible. ConfirmSelection either trains or, when gems are
 * short, leads to an offer or the store. The selected option holds the cost and increase that all
 * these steps read.
 */
#include "progression/training/upgrade_overlay.h"

#include <fmt/core.h>

#include "career/announcements.h"
#include "career/game_manager.h"
#include "career/misc_settings.h"
#include "career/save/save_manager.h"
#include "career/tab_container.h"
#include "economy/offers/offer_popup_system.h"
#include "engine/core/scene.h"
#include "engine/text/formats.h"
#include "engine/text/strings.h"
#include "progression/training/button_select.h"
#include "progression/training/stat_ui.h"
#include "progression/training/training_analytics.h"
#include "progression/training/training_payment_option_object.h"
#include "shell/kit.h"
#include "world/extensions.h"

namespace pitchmoor {
using namespace Theme;
namespace {

// Points in one step: from 60, money leads to 61 and gems to 65, unless the maximum comes first.
constexpr int kPointsForMoney = 1;
constexpr int kPointsForGems = 5;
constexpr int kGemsTab = 0;

Balance& Wallet() {
    return GameManager::Instance->GetBalance();
}

}  // namespace

UpgradeOverlay::UpgradeOverlay(Node& node) : Component(node) {
    Mount(node, Sheet("training", "",
                      HeroCard(Line(Label(_attributeName, kHeading.Lines(2)).Grow(), Badge(_oldAttributeRating),
                                    Icon("arrow_forward", kMuted), Badge(_newAttributeRating))),
                      List(Embed<TrainingPaymentOptionObject>("pay_money").Ref(_moneyOption),
                           Embed<TrainingPaymentOptionObject>("pay_gems").Ref(_gemOption)),
                      PrimaryButton("training_confirm", "").OnClick([this] { ConfirmSelection(); }).Ref(_confirmButton))
                    .Ref(_overlayObject));
}

void UpgradeOverlay::OnCreate() {
    // Both panels listen for the same click, so two sheets would open if the older one stayed
    // enabled. The search includes inactive nodes, so a hidden panel is found as well.
    if (auto* olderPanel = Scene::Find<ButtonSelect>(Inactive::Include)) olderPanel->SetEnabled(false);
    Listen(StatUI::OnUpgradeButtonClicked, this, &UpgradeOverlay::EnableOverlay);
}

// The order matters: the options are priced from the stored rating, and configuring them clears
// their selection, so an option is selected last.
void UpgradeOverlay::EnableOverlay(PlayerStatType stat, int value) {
    _selectedStat = stat;
    _currentRating = value;
    _overlayObject->Open();

    const std::string name = Extensions::GetVariableName(stat);
    _overlayObject->SetTitle(Localization::Translate("skill_selectupgradeoption_title", {{"SKILL", ToLower(name)}}));
    _attributeName->SetPlainText(name);
    ConfigurePaymentOptions();
    SelectOption(*_moneyOption);
}

void UpgradeOverlay::DisableOverlay() {
    _overlayObject->Close();
}

void UpgradeOverlay::ConfigurePaymentOptions() {
    const MiscSettings& prices = *MiscSettings::Instance;
    // The flag is ignored, so a change of quantity also selects its option and refreshes the
    // preview.
    const auto select = [this](TrainingPaymentOptionObject& option, bool) { SelectOption(option); };
    _moneyOption->Configure(BalanceType::Money, _currentRating, prices.GetSalaryCost(_currentRating), kPointsForMoney,
                            select);
    _gemOption->Configure(BalanceType::Gem, _currentRating, prices.GetGemCost(_currentRating), kPointsForGems, select);
}

// The option is stored before the preview is refreshed, because the preview reads it without a
// null check.
void UpgradeOverlay::SelectOption(TrainingPaymentOptionObject& option) {
    _selectedOption = &option;
    for (TrainingPaymentOptionObject* each : {_moneyOption, _gemOption}) each->SetSelected(each == &option);
    RefreshPreview();
}

void UpgradeOverlay::RefreshPreview() {
    const int increase = _selectedOption->GetRatingIncrease();
    _oldAttributeRating->SetRating(_currentRating);
    _newAttributeRating->SetRating(_currentRating + increase);

    const BalanceType currency = _selectedOption->GetBalanceType();
    // Too few gems still leave the button usable, since confirming then leads to an offer or the
    // store. Too little money disables it.
    const bool payable = Wallet().CheckBalance(currency, _selectedOption->GetCost()) || currency == BalanceType::Gem;
    // At the maximum there is nothing to gain, so neither currency can be confirmed.
    SetConfirmInteractable(payable && _currentRating < PlayerStats::kMaxValue);
    _confirmButton->SetCaption(
        Localization::Translate("training_confirm", {{"attribute", Extensions::GetVariableName(_selectedStat)},
                                                     {"attribute_increase", FormatCount(increase)},
                                                     {"training_cost", GetFormattedCost()}}));
}

void UpgradeOverlay::SetConfirmInteractable(bool interactable) {
    _confirmButton->SetInteractable(interactable);
    _confirmButton->SetLook(interactable ? ButtonLook::Primary : ButtonLook::Secondary);
}

std::string UpgradeOverlay::GetFormattedCost() const {
    return fmt::format("{} <sprite name={}>", FormatCount(_selectedOption->GetCost()),
                       _selectedOption == _moneyOption ? "money" : "gem");
}

void UpgradeOverlay::ConfirmSelection() {
    // Stops when nothing has been selected yet, or when the attribute is already at its maximum.
    if (!_selectedOption || _selectedOption->GetRatingIncrease() <= 0) return;
    const BalanceType currency = _selectedOption->GetBalanceType();
    // The balance is checked again here, as the preview only reflects the moment it was last
    // refreshed.
    if (Wallet().CheckBalance(currency, _selectedOption->GetCost())) {
        Train();
    } else if (currency == BalanceType::Gem) {
        AnswerGemShortage();
    }
}

void UpgradeOverlay::Train() {
    GameManager& career = *GameManager::Instance;
    const BalanceType currency = _selectedOption->GetBalanceType();
    const int cost = _selectedOption->GetCost();
    // Payment comes first, and if it fails the attribute, the count and the save are left alone
    // and the sheet stays open.
    if (!Wallet().MakePurchase(currency, cost)) return;
    career.GetMyPlayer()->GetPlayerStats().UpgradeStat(_selectedStat, _selectedOption->GetRatingIncrease());
    career.AddToSkillsTrainedAmount();
    // The rating stored when the sheet opened is still the one before training, which is the level
    // the event expects.
    LogSkillTrained(_selectedStat, currency == BalanceType::Money ? "Money" : "Gem", cost, _currentRating);
    DisableOverlay();
    // Saving comes last, so the payment, the new value and the count are stored together.
    SaveManager::Instance->SaveData(/*showNotification=*/false);
}

void UpgradeOverlay::AnswerGemShortage() {
    OfferPopupSystem* offers = OfferPopupSystem::Instance;
    // The offer system may be absent, which counts as no offer.
    const bool offered = offers && offers->TryShowNotEnoughGemsOffer(_selectedOption->GetCost());
    AnnounceInToast("skills_notenoughgems");
    // The toast appears either way, but the store opens only when no offer was shown. After an
    // offer this sheet is still open.
    if (!offered) OpenStore(kGemsTab);
}

void UpgradeOverlay::OpenStore(int tab) {
    // The sheet is closed before the store opens, so it does not remain over the new screen.
    DisableOverlay();
    OpenScreen(CanvasKey::StoreMenu, TabContainer{tab});
}

}  // namespace pitchmoor
