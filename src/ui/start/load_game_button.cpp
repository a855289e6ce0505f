/*
 * Shows the saved player with his shirt and the button that loads his career, in one of three
 * states: known club, unknown club or no save. The two Build methods bind the widgets, so both
 * must have been built into a page before a state is set. Since the same widgets serve each state,
 * every setter writes the name, club, shirt and button anew.
 */
#include "ui/start/load_game_button.h"

#include "shell/colors.h"
#include "world/club_widgets.h"
#include "world/extensions.h"
#include "world/people/player.h"
#include "world/reference/tournament_database.h"

namespace pitchmoor {

using namespace Theme;

namespace {

constexpr float kShirtSize = 480;
constexpr Color kNeutral = Colors::NeutralEffectColor;

}  // namespace

Element LoadGameButton::BuildPreview() {
    return HeroCard(Kit(_shirt, kShirtSize).SelfX(Align::Center),
                    Lines(Label(_name, kHeading.Centered().OneLine()).Named("saved_player"),
                          Label(_club, kSmall.Centered().Lines(2))));
}

Element LoadGameButton::BuildButton() {
    return PrimaryButton("continue", Term("title_continue"), "play_arrow").Ref(_button);
}

void LoadGameButton::SetData(const Player& player, const TournamentDatabaseSO* database, Button::Action loadAction) {
    const ClubDefinitionSO* club = database ? database->GetClubById(player.GetCurrentClubID()) : nullptr;
    // A null database and a club id that it does not know both end here, so the career can still
    // be continued without its club.
    if (!club) return SetFallback(player, std::move(loadAction));

    ShowPlayer(player, club->GetClubName(), std::move(loadAction));
    ShowShirt(*_shirt, club, player.GetLastName(), player.GetShirtNumber());
}

void LoadGameButton::SetFallback(const Player& player, Button::Action loadAction) {
    // The empty club name clears what an earlier call may have left in the label.
    ShowPlayer(player, {}, std::move(loadAction));
    _shirt->SetKit(kNeutral, kNeutral, {});
    _shirt->SetPrint(player.GetLastName(), std::to_string(player.GetShirtNumber()),
                     Extensions::DecideShirtTextColor(kNeutral, kNeutral, /*useSecondary=*/false));
}

void LoadGameButton::SetEmpty() {
    _shirt->SetKit(kNeutral, kNeutral, {});
    // Name and number are blanked too, or the print of a player shown before would stay on the
    // neutral shirt.
    _shirt->SetPrint({}, {}, kNeutral);
    _name->SetText(Term("title_empty_name"));
    _club->SetText(Term("title_empty_hint"));
    _button->SetLook(ButtonLook::Secondary);
    _button->SetInteractable(false);
    // This drops the load action of an earlier save, which would otherwise stay attached to the
    // disabled button.
    _button->RemoveAllListeners();
}

void LoadGameButton::ShowPlayer(const Player& player, const std::string& clubName, Button::Action loadAction) {
    _name->SetPlainText(player.GetFullName());
    _club->SetPlainText(clubName);
    _button->SetLook(ButtonLook::Primary);
    _button->SetInteractable(true);
    _button->SetListener(std::move(loadAction));
}

}  // namespace pitchmoor
