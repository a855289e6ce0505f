/*
 * Fills one card that has two faces: a club with its league, stars and expected squad role, or an
 * invitation to pick a club. Both bind methods go through Prepare, which names the button, sets
 * the tap handler, switches the face and clears the selection. A card can therefore be bound again
 * at any time, but whoever wants it selected must do so after binding.
 */
#include "ui/creation/club_choice_view.h"

#include <fmt/core.h>

#include "competitions/runtime_clubs.h"
#include "engine/text/localization.h"
#include "ui/creation/club_proposals.h"
#include "world/club_widgets.h"
#include "world/extensions.h"
#include "world/local_names.h"

namespace pitchmoor {

using namespace Theme;

namespace {

constexpr float kDotSize = 18;

// Tiers count from 0 in the data and from 1 on the card, so tier 0 is described as level 1. A club
// without a league gives an empty text.
std::string DescribeLeague(const ClubDefinitionSO& club) {
    const auto* league = RuntimeClubs::GetTournamentDatabase()->GetLeagueForClub(&club);
    if (!league) return {};
    return fmt::format("{} ({} {})", LocalName(*league), Extensions::GetNominal(league->GetLeagueTier() + 1),
                       Localization::Translate("level"));
}

}  // namespace

// The list gets its full size before the loop, because each dot is stored through a reference to
// its slot.
ClubChoiceView::ClubChoiceView(Node& node) : Component(node), _playingTimeDots(kSquadRoleCount) {
    Element dots = Row().Gap(kTinyGap);
    for (Widget*& dot : _playingTimeDots) dots.Append(Stack().Size(kDotSize).Radius(kRound).Ref(dot));

    Element club =
        Row(Kit(_shirt, kLargeKit),
            Lines(Label(_clubName, kHeading.OneLine()),
                  Line(Flag(_countryFlag, kSmallIcon), Label(_competitionAndLevel, kSmall.OneLine())), Stars(_stars),
                  Line(Label(_squadRole, kLabel.In(kAccent).OneLine()).Grow(), std::move(dots)))
                .Grow(),
            IconButton("change_club", "search").Ref(_changeSelectedClubButton));
    Mount(node, ListRow({}, std::move(club).Gap(kGap).Grow().Ref(_clubSelectedObject),
                        Line(Icon("search"), Label(Term("createplayer_another_club"), kStrong))
                            .Centered()
                            .Grow()
                            .Ref(_noClubSelectedObject))
                    .Padding({kCardPadding, kGap})
                    .Ref(_button));
}

void ClubChoiceView::Bind(std::string name, const ClubDefinitionSO& club, int playerRating, Button::Action onSelected,
                          Button::Action onChangeClub) {
    Prepare(std::move(name), /*hasClub=*/true, std::move(onSelected));
    // The test must come before the next line, which moves the action away.
    _changeSelectedClubButton->SetShown(onChangeClub != nullptr);
    _changeSelectedClubButton->SetListener(std::move(onChangeClub));

    ShowKit(*_shirt, &club);
    ShowFlag(*_countryFlag, club.GetNation());
    _clubName->SetPlainText(club.GetClubName());
    _competitionAndLevel->SetPlainText(DescribeLeague(club));
    _stars->SetStars(static_cast<float>(GetStarCount(club.GetRating())));

    const auto role = static_cast<std::size_t>(GetSquadRole(playerRating, club.GetRating()));
    _squadRole->SetText(Localization::Translate("squadrole_label") + ": " +
                        GetSquadRoleName(static_cast<CreatePlayerSquadRole>(role)));
    // Roles run from best to worst, so a lower index lights more dots. With five dots, a star
    // player (0) lights 5, a rotation player (2) lights 3 and a prospect (4) still lights 1.
    const std::size_t lit = _playingTimeDots.size() - role;
    for (std::size_t i = 0; i < _playingTimeDots.size(); ++i)
        _playingTimeDots[i]->background = i < lit ? kAccent : kRaised;
}

void ClubChoiceView::BindNoClubSelected(std::string name, Button::Action onSelectClub) {
    // The club widgets keep their old content here, which does no harm because their whole face is
    // hidden.
    Prepare(std::move(name), /*hasClub=*/false, std::move(onSelectClub));
}

void ClubChoiceView::SetSelected(bool selected) {
    // The namespace is needed: a bare SetSelected would find the member, which does not take two
    // arguments.
    pitchmoor::SetSelected(*_button, selected);
}

void ClubChoiceView::Prepare(std::string name, bool hasClub, Button::Action onTap) {
    _button->GetNode().SetName(std::move(name));
    _button->SetListener(std::move(onTap));
    _clubSelectedObject->SetActive(hasClub);
    _noClubSelectedObject->SetActive(!hasClub);
    SetSelected(false);
}

}  // namespace pitchmoor
