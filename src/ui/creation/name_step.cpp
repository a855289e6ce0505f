/*
 * Takes the first and last name and previews the last name on a shirt. Changes in the inputs reach
 * the setters, which store the trimmed text in the flow and then have its navigation refreshed.
 */
#include "ui/creation/name_step.h"

#include "engine/text/strings.h"
#include "shell/kit/inputs.h"

namespace pitchmoor {

using namespace Theme;

namespace {

constexpr float kShirtSize = 520;

}  // namespace

CreatePlayerNameStep::CreatePlayerNameStep(Node& node, CreatePlayerFlow& flow) : CreatePlayerFlowStep(node, flow) {
    Mount(node, Column(Intro(Term("createplayer_name_title"), Term("createplayer_name_hint")),
                       List(TextInput("first_name", Term("createplayer_first_name"), kLongestName, _firstNameInput),
                            TextInput("last_name", Term("createplayer_last_name"), kLongestName, _lastNameInput)),
                       HeroCard(Kit(_shirtPreview, kShirtSize)).AlignX(Align::Center))
                    .Gap(kGap));
    _shirtPreview->SetKit(kAccent, kAccent, {});
    Listen(_firstNameInput->OnValueChanged, this, &CreatePlayerNameStep::SetFirstName);
    Listen(_lastNameInput->OnValueChanged, this, &CreatePlayerNameStep::SetLastName);
}

void CreatePlayerNameStep::Initialize() {
    _firstNameInput->SetText({});
    _lastNameInput->SetText({});
    // Called directly, so the shirt gets its blank name and number without depending on a change
    // event from a field that may already be empty.
    SetLastName({});
}

void CreatePlayerNameStep::SetFirstName(const std::string& text) {
    // Trimming turns a name of spaces into an empty one, which keeps the step incomplete.
    Flow.FirstName = Trim(text);
    NotifyChanged();
}

void CreatePlayerNameStep::SetLastName(const std::string& text) {
    Flow.LastName = Trim(text);
    _shirtPreview->SetPrint(Flow.LastName, "10", kInk);
    NotifyChanged();
}

}  // namespace pitchmoor
