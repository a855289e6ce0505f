/*
 * Draws a footballer's card and keeps the user's version of it current. The base class mounts its
 * contents into whatever row it is given, and Show fills them for one player. The derived card
 * supplies a row that opens the profile and calls Show when a career is created or loaded.
 */
#include "ui/player/player_overview.h"

#include "career/game_manager.h"
#include "shell/kit/buttons.h"
#include "shell/navigation.h"
#include "world/club_widgets.h"

namespace pitchmoor {

using namespace Theme;

// The empty Stack beside the first name leaves room for the rating badge, which is laid over the
// card's corner and takes no space in the row.
PlayerCard::PlayerCard(Node& node, Element card) : Component(node) {
    Mount(node, std::move(card)
                    .Holding(Kit(_shirt, kHugeKit),
                             Lines(Line(Label(_firstName, kTitle.Lines(1, 0.6f)).Grow(), Stack().Width(kTouchSize)),
                                   Label(_lastName, kTitle.Lines(1, 0.6f)),
                                   Line(Flag(_flag), Label(_clubName, kSmall.Lines(2)).Grow()))
                                 .Grow(),
                             Badge(_overall).Overlay(Align::End, Align::Start).Shift(-kCardPadding, -kCardPadding))
                    .Padding({kGap, kGap, kCardPadding, kGap})
                    .Ref(_card));
}

void PlayerCard::Show(const Player& player, const std::string& clubText) {
    const ClubDefinitionSO* club = RuntimeClubs::GetClubDefinitionById(player.GetCurrentClubID());
    _card->background = ClubGlow(club);
    if (club) {
        ShowShirt(*_shirt, club, player.GetLastName(), player.GetShirtNumber());
    } else {
        // Without a club definition there are no colours to take, so the shirt is white with black
        // print.
        _shirt->SetKit(Color::White(), Color::White(), {});
        _shirt->SetPrint(player.GetLastName(), std::to_string(player.GetShirtNumber()), Color::Black());
    }
    _firstName->SetPlainText(player.GetFirstName());
    _lastName->SetPlainText(player.GetLastName());
    _flag->picture = player.GetFlag();
    _clubName->SetPlainText(clubText);
    _overall->SetRating(player.GetPlayerStats().GetAverageRating());
}

PlayerOverview::PlayerOverview(Node& node)
    : PlayerCard(node, ListRow("profile").OnClick([] { Navigation::Instance->OpenMenu(CanvasKey::PlayerDetails); })) {}

void PlayerOverview::UpdatePlayerOverview() {
    const GameManager& career = *GameManager::Instance;
    // Without a user the card keeps what it showed before.
    if (const Player* user = career.GetMyPlayer()) Show(*user, career.GetCurrentClubName());
}

}  // namespace pitchmoor
