/*
 * Declares the wizard step for the player's name, whose values live in the flow while the step
 * holds just its widgets.
 */
#pragma once

#include "engine/canvas/text_field.h"
#include "shell/kit/kit_view.h"
#include "ui/creation/create_player_flow.h"

namespace pitchmoor {

class CreatePlayerNameStep : public CreatePlayerFlowStep {
public:
    /// In code points, for each of the two names.
    static constexpr int kLongestName = 18;

    CreatePlayerNameStep(Node& node, CreatePlayerFlow& flow);

    void Initialize() override;
    // The setters store trimmed text, so a test for empty also rejects names made of spaces.
    bool IsComplete() const override { return !Flow.FirstName.empty() && !Flow.LastName.empty(); }

private:
    void SetFirstName(const std::string& text);
    void SetLastName(const std::string& text);

    TextField* _firstNameInput = nullptr;
    TextField* _lastNameInput = nullptr;
    KitView* _shirtPreview = nullptr;
};

}  // namespace pitchmoor
