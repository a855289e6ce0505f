/*
 * Shows the currencies as chips and keeps them up to date. Each chip reads its balance when
 * enabled and then follows the change signal. The view that holds the two chips listens to
 * Navigation and chooses which of them suit the screen that has opened.
 */
#include "ui/bars/balance_view.h"

#include <algorithm>

#include "career/game_manager.h"
#include "engine/text/formats.h"
#include "engine/text/localization.h"
#include "shell/kit/basics.h"
#include "shell/navigation.h"

namespace pitchmoor {

using namespace Theme;

BalanceUI::BalanceUI(Node& node, BalanceType balanceType) : Component(node), _balanceType(balanceType) {
    const bool isMoney = balanceType == BalanceType::Money;
    Mount(node, Chip(Icon(isMoney ? "payments" : "diamond", isMoney ? kAccent : kGem, kSmallIcon),
                     Label(_balanceText, kSmall.Bold().In(kText).OneLine()).Named(isMoney ? "money" : "gems"))
                    .Fill(kCard));
}

void BalanceUI::OnEnable() {
    const auto showBalance = [this] { Show(GameManager::Instance->GetBalance().GetBalance(_balanceType)); };
    // Changes made while the chip was disabled were not heard, so it reads the balance afresh.
    showBalance();
    ListenWhileEnabled(Balance::OnBalanceChanged, [this](int, int amount, BalanceType type) {
        // The signal also reports the other currency, which this chip must ignore.
        if (type == _balanceType) Show(amount);
    });
    // Written anew as the new language writes numbers.
    ListenWhileEnabled(Localization::OnLanguageChanged, showBalance);
}

void BalanceUI::Show(int amount) {
    // A negative balance is shown as zero, so -50 reads as 0; the balance itself is not changed.
    amount = std::max(amount, 0);
    _balanceText->SetText(_balanceType == BalanceType::Money ? FormatMoney(amount) : FormatCount(amount));
}

BalanceView::BalanceView(Node& node) : Component(node) {
    Mount(node, Row(Embed<BalanceUI>(BalanceType::Money).Ref(_salaryBalance),
                    Embed<BalanceUI>(BalanceType::Gem).Ref(_gemBalance))
                    .Gap(kSmallGap));
}

void BalanceView::ToggleBalance(bool salaryOn, bool gemOn) {
    _salaryBalance->SetActive(salaryOn);
    _gemBalance->SetActive(gemOn);
}

void BalanceView::OnEnable() {
    ListenWhileEnabled(Navigation::OnScreenChanged, this, &BalanceView::FollowScreen);
}

// The main menu shows gems only and ordinary screens show both currencies. Creating a player shows
// gems in the legacy flow and nothing in the other. That test works because OpenMenu activates the
// screen before it raises the signal.
void BalanceView::FollowScreen(CanvasKey key) {
    if (key == CanvasKey::MAIN_MENU) return GemOn();
    if (key != CanvasKey::CreatePlayer) return AllOn();
    Navigation::Instance->IsLegacyCreatePlayerFlowActive() ? GemOn() : AllOff();
}

}  // namespace pitchmoor
