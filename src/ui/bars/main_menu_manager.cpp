/*
 * Builds the four tabs of the menu bar and keeps the lit one in step with the open screen. A tap
 * raises the static OnClick, which the manager answers by lighting that tab, and then asks
 * Navigation for the screen. Changes of screen come back through Navigation::OnScreenChanged, so a
 * screen reached some other way lights its tab too and shows or hides the bar.
 */
#include "ui/bars/main_menu_manager.h"

#include <optional>

#include "career/game_manager.h"
#include "career/time_controller.h"
#include "shell/colors.h"
#include "shell/kit/buttons.h"
#include "shell/navigation.h"

namespace pitchmoor {

using namespace Theme;
using enum CanvasKey;

namespace {

constexpr float kBarHeight = 190;

// The values index _buttons, so their order must match the row built in MainMenuManager's
// constructor: kWorldTab is 2, the third button.
enum MenuTab { kPlayerTab, kClubTab, kWorldTab, kStoreTab };

// A screen that belongs to no tab gives nullopt, and the tab lit before it stays lit.
std::optional<MenuTab> TabOf(CanvasKey key) {
    switch (key) {
        case PlayerMenu:
        case PlayerDetails:
        case PlayerTraining:
        case PlayerObjectives:
        case CanvasKey::PlayerStats: return kPlayerTab;
        case ClubMenu:
        case ClubOverview:
        case ClubLeagueTable:
        case ClubCalendar:
        case MyContract: return kClubTab;
        case TransferMenu:
        case ClubOtherLeagues:
        case TransferInterestedClubs:
        case CanvasKey::ContractOffer:
        case InternationalLeagueTable: return kWorldTab;
        case StoreMenu: return kStoreTab;
        default: return std::nullopt;
    }
}

// Lists the exceptions, so a new CanvasKey shows the bar unless it is added here.
bool HasMenuBar(CanvasKey key) {
    return key != Home && key != Match && key != Ceremony && key != CreatePlayer && key != MAIN_MENU;
}

}  // namespace

MainMenuButton::MainMenuButton(Node& node, const std::string& term, const std::string& icon, CanvasKey screen)
    : Component(node) {
    Mount(node, Tappable(term, Icon(icon, kMuted, kLargeIcon).Ref(_icon),
                         Label(Term(term), kSmall.Sized(kLabel.format.size).Centered().OneLine()).Ref(_buttonText))
                    .Flowing(Flow::Column)
                    .Centered()
                    .Gap(kTinyGap)
                    .Ref(_button));
    // The screen is captured by value because the parameter is gone by the time of a tap. The
    // signal comes first, so the tab is lit before navigation starts.
    _button->Bind([this, screen] {
        OnClickButton();
        Navigation::Instance->OpenMenu(screen);
    });
}

void MainMenuButton::ToggleStatus(bool status) {
    _icon->color = _buttonText->color = status ? Colors::SelectedMainMenuColor : Colors::DeselectedMainMenuColor;
}

MainMenuManager::MainMenuManager(Node& node) : Component(node) {
    Mount(node, Row(Embed<MainMenuButton>("menu_player", "person", PlayerMenu).Grow(),
                    Embed<MainMenuButton>("menu_club", "shield", ClubMenu).Grow(),
                    Embed<MainMenuButton>("menu_world", "public", TransferMenu).Grow(),
                    Embed<MainMenuButton>("menu_store", "storefront", StoreMenu).Grow())
                    .AlignY(Align::Stretch)
                    .Height(kBarHeight)
                    .Fill(kBar)
                    .BlocksInput()
                    .Ref(_bar));
    // The buttons exist only once Mount has built the row.
    _buttons = node.GetAllInChildren<MainMenuButton>();
}

void MainMenuManager::OnMainMenuButtonClicked(MainMenuButton& button) {
    // Compares addresses: the one tapped is lit and the others are dimmed in the same pass.
    for (MainMenuButton* each : _buttons) each->ToggleStatus(each == &button);
}

void MainMenuManager::SelectMainMenuButton(CanvasKey key) {
    _bar->SetActive(HasMenuBar(key));
    if (const auto tab = TabOf(key)) OnMainMenuButtonClicked(*_buttons[*tab]);
}

// Works both ways: without a club the tab is locked, and with one it opens again.
void MainMenuManager::ToggleClubButton() {
    _buttons[kClubTab]->GetButton().SetInteractable(GameManager::Instance->HasClub());
}

void MainMenuManager::OnCreate() {
    Listen(MainMenuButton::OnClick, this, &MainMenuManager::OnMainMenuButtonClicked);
    Listen(TimeController::OnAdvance, this, &MainMenuManager::ToggleClubButton);
    Listen(Navigation::OnScreenChanged, this, &MainMenuManager::SelectMainMenuButton);
}

// Relies on the listeners of OnCreate, through which the opening of the first screen reaches
// SelectMainMenuButton.
void MainMenuManager::OnStart() {
    OnMainMenuButtonClicked(*_buttons[kPlayerTab]);
    Navigation::Instance->OpenMenu(PlayerMenu);
}

}  // namespace pitchmoor
