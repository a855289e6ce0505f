#pragma once

#include "engine/canvas/button.h"
#include "shell/settable.h"
#include "ui/player/contract_paper.h"

namespace pitchmoor {

/// The running contract, and what it takes to be offered a new one.
class ContractView : public Component, public ISettable {
public:
    explicit ContractView(Node& root);

    void SetData(const ScreenData& data) override;

private:
    static void SetRequirementState(Text& mark, bool completed);

    ContractPaper* _paper = nullptr;
    Text* _contractLengthRequirement = nullptr;
    Text* _managerRelationRequirement = nullptr;
    Button* _extendContractButton = nullptr;
};

}  // namespace pitchmoor
