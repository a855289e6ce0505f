/*
 * Shows the user's running contract as a signed paper and, below it, two requirements for an
 * extension. SetData fills the paper, marks the requirements and enables the button only if both
 * are met. The button then opens the offer page for the user's own club.
 */
#include "ui/player/contract_view.h"

#include "career/game_manager.h"
#include "shell/colors.h"
#include "shell/kit.h"
#include "ui/club/shown_club.h"
#include "world/people/manager.h"
#include "world/people/person_database.h"

namespace pitchmoor {

namespace {

constexpr int kRelationshipForExtension = 80;
// The first number of years that is too many: 1 year left meets the requirement, 2 years do not.
constexpr int kYearsTooManyForExtension = 2;

Element Requirement(const char* term, Text*& mark) {
    // The mark starts without an icon, and SetRequirementState fills it in later.
    return Line(Icon({}).Ref(mark), Label(Term(term), Theme::kBody.Lines(2)).Grow());
}

}  // namespace

ContractView::ContractView(Node& root) : Component(root) {
    Page(root, Term("contract_title"), Embed<ContractPaper>().Ref(_paper),
         Card(Label(Term("contract_requirements"), Theme::kLabel),
              Requirement("contract_requirement_length", _contractLengthRequirement),
              Requirement("contract_requirement_manager", _managerRelationRequirement)),
         Footer(PrimaryButton("extend", Term("contract_extend"))
                    .OnClick([] { OpenForClub(CanvasKey::ContractOffer, GetUsersClubId()); })
                    .Ref(_extendContractButton)));
}

void ContractView::SetData(const ScreenData&) {
    GameManager& career = *GameManager::Instance;
    const auto club = career.GetPlayingTeam(/*international=*/false);
    if (!club) return;

    _paper->Show(*club, career.GetContract());
    // Must come after Show, which resets the fill to 0.
    _paper->SetSignatureFill(1);

    const Manager* manager = PersonDatabase::Instance->GetManagerFromClub(GetUsersClubId());
    // A club without a manager counts as a refusal. A level of exactly 80 is enough.
    const bool managerAgrees = manager && manager->GetRelationshipLevel() >= kRelationshipForExtension;
    const bool endsSoon = career.GetContract().GetYearsOnContract() < kYearsTooManyForExtension;
    SetRequirementState(*_contractLengthRequirement, endsSoon);
    SetRequirementState(*_managerRelationRequirement, managerAgrees);
    _extendContractButton->SetInteractable(endsSoon && managerAgrees);
}

void ContractView::SetRequirementState(Text& mark, bool completed) {
    // The icon is a text whose content is the icon's name, so changing the text changes the
    // picture.
    mark.SetText(completed ? "check_circle" : "cancel");
    mark.color = completed ? Colors::PositiveEffectColor : Colors::NegativeEffectColor;
}

}  // namespace pitchmoor
