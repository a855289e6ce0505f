/*
 * Puts the nation chosen in the dropdown into the shared Flow and shows its flag, kit and team
 * rating. Entering the step refills the list and restores the nation that Flow already holds; a
 * pick by hand ends in the same SelectNationality.
 */
#include "ui/creation/nationality_step.h"

#include "competitions/runtime_clubs.h"
#include "ui/creation/nation_picker.h"
#include "world/club_widgets.h"

namespace pitchmoor {

using namespace Theme;

CreatePlayerNationalityStep::CreatePlayerNationalityStep(Node& node, CreatePlayerFlow& flow)
    : CreatePlayerFlowStep(node, flow) {
    Mount(node, Column(Intro(Term("createplayer_nationality_title"), Term("createplayer_nationality_hint")),
                       DropdownRow("nationality", Term("createplayer_nationality"), _nationalityDropdown),
                       HeroCard(Row(Flag(_flag, kHugeKit), Kit(_kit, kHugeKit)).Gap(2 * kGap).Centered().Padding(kGap),
                                Divider(),
                                Line(Label(Term("createplayer_national_team"), kStrong).Grow(), Badge(_teamRating))))
                    .Gap(kGap));
    // The index is a place in _nations, so that list must stay in the order in which the dropdown
    // was filled.
    Listen(_nationalityDropdown->OnValueChanged, [this](int index) { SelectNationality(_nations[index]); });
}

void CreatePlayerNationalityStep::EnterStep() {
    CreatePlayerFlowStep::EnterStep();
    PopulateDropdown();
}

void CreatePlayerNationalityStep::PopulateDropdown() {
    _nations = GetNationalities();
    // OfferNations selects without raising OnValueChanged, so its result is passed on here, or
    // Flow and the flag would lag behind the dropdown.
    SelectNationality(OfferNations(*_nationalityDropdown, _nations, Flow.NationalityId));
}

void CreatePlayerNationalityStep::SelectNationality(const NationDefinitionSO* nation) {
    // Null, from an empty list, becomes -1, which IsComplete rejects.
    Flow.NationalityId = nation ? nation->GetNationId() : -1;
    const ClubDefinitionSO* team = RuntimeClubs::GetNationalTeamDefinitionByNationId(Flow.NationalityId);
    ShowFlag(*_flag, nation);
    ShowKit(*_kit, team);
    if (team) _teamRating->SetRating(team->GetRating());
    NotifyChanged();
}

}  // namespace pitchmoor
