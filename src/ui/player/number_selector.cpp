/*
 * Lets the user pick a shirt number from a grid on a sheet. ToggleMenu rebuilds the grid whenever
 * it opens, so the cells follow the current number and team-mates. A tap on a free number stores
 * it, closes the sheet and reopens the profile, while a tap on the current one just closes the
 * sheet.
 */
#include "ui/player/number_selector.h"

#include <algorithm>

#include "career/game_manager.h"
#include "shell/kit/page.h"
#include "shell/navigation.h"
#include "world/people/person_database.h"

namespace pitchmoor {

using namespace Theme;

namespace {

// The range 2 to 99 makes 98 cells, which fill 14 rows of 7.
constexpr int kFirstNumber = 2;
constexpr int kLastNumber = 99;
constexpr int kColumns = 7;
/// Only this many team-mates, the earliest, hold on to their numbers.
constexpr std::size_t kBlockingTeammates = 3;

}  // namespace

SelectableNumber::SelectableNumber(Node& node) : Component(node) {
    Mount(node, Tappable({}, Label(_numberText, kHeading))
                    .Centered()
                    .Height(kTouchSize)
                    .Fill(kRaised)
                    .Radius(kSmallCorner)
                    .Ref(_button));
}

void SelectableNumber::SetShirtNumber(int number, bool selected, bool taken, Button::Action onClick) {
    _button->GetNode().SetName("number_" + std::to_string(number));
    _numberText->SetText(std::to_string(number));
    SetSelected(*_button, selected);
    _button->SetInteractable(!taken);
    // A taken number cannot be tapped and gets no listener.
    if (!taken) _button->SetListener(std::move(onClick));
}

NumberSelector::NumberSelector(Node& node) : Component(node) {
    Mount(node, Sheet("numbers", Term("profile_pick_number"), Scroll(_numbers.In(Grid(kColumns).Gap(kTinyGap))))
                    .Ref(_numberSelectorObject));
}

void NumberSelector::ToggleMenu(bool show) {
    _numberSelectorObject->SetShown(show);
    if (show) SetShirtNumbers();
}

void NumberSelector::SetShirtNumbers() {
    // The user must exist before the sheet is opened.
    const Player& user = *GameManager::Instance->GetMyPlayer();
    std::vector<Player*> teammates = PersonDatabase::Instance->GetTeammatesFromClub(user.GetCurrentClubID());
    // The minimum keeps resize from growing the list with null pointers, which the count below
    // would follow: 5 team-mates become 3, but 2 stay 2.
    teammates.resize(std::min(teammates.size(), kBlockingTeammates));

    _numbers.Clear();
    for (int number = kFirstNumber; number <= kLastNumber; ++number) {
        const bool selected = number == user.GetShirtNumber();
        // The user's own number is never taken, even if a team-mate wears it too.
        const bool taken = !selected && std::ranges::count(teammates, number, &Player::GetShirtNumber) > 0;
        _numbers.Add().SetShirtNumber(number, selected, taken, [this, number, selected] {
            selected ? ToggleMenu(false) : ChangeShirtNumberForGems(number);
        });
    }
}

void NumberSelector::ChangeShirtNumberForGems(int number) {
    GameManager::Instance->GetMyPlayer()->SetShirtNumber(number);
    ToggleMenu(false);
    // Comes after the number is stored, so the profile opens with the new one.
    Navigation::Instance->OpenMenu(CanvasKey::PlayerDetails);
}

}  // namespace pitchmoor
