/*
 * Declares the step of player creation that asks for a nationality; the answer lives in Flow, not
 * here, so it outlasts a refill of the list.
 */
#pragma once

#include "shell/kit/dropdown.h"
#include "shell/kit/gauges.h"
#include "shell/kit/kit_view.h"
#include "ui/creation/create_player_flow.h"

namespace pitchmoor {

class CreatePlayerNationalityStep : public CreatePlayerFlowStep {
public:
    CreatePlayerNationalityStep(Node& node, CreatePlayerFlow& flow);

    void Initialize() override { PopulateDropdown(); }
    void EnterStep() override;
    bool IsComplete() const override { return Flow.NationalityId >= 0; }

private:
    void PopulateDropdown();
    void SelectNationality(const NationDefinitionSO* nation);

    Dropdown* _nationalityDropdown = nullptr;
    // What the dropdown shows, entry for entry; the change handler looks its index up here.
    NationList _nations;
    Image* _flag = nullptr;
    KitView* _kit = nullptr;
    BadgeView* _teamRating = nullptr;
};

}  // namespace pitchmoor
