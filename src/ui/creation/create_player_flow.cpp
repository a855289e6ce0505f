/*
 * Runs the player creation wizard as a row of steps of which one is shown at a time. Each step
 * writes its choices into the public fields of the flow and calls NotifyChanged, which refreshes
 * the Continue button and the progress bubbles. Continue and Back move through ShowStep, and
 * Continue on the last step gathers the fields into CreatePlayerSettings and hands them to
 * GameManager. Reset must run before the wizard is used, because it fills the steps and enters the
 * first one.
 */
#include "ui/creation/create_player_flow.h"

#include <algorithm>

#include "career/game_manager.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/text/localization.h"
#include "engine/text/strings.h"
#include "services/cloud_connection.h"
#include "shell/navigation.h"
#include "ui/bars/balance_view.h"
#include "ui/creation/club_step.h"
#include "ui/creation/name_step.h"
#include "ui/creation/nationality_step.h"
#include "ui/creation/style_step.h"

namespace pitchmoor {

using namespace Theme;

namespace {

constexpr float kBubbleSize = 28;
constexpr float kCurrentBubbleWidth = 76;
constexpr float kBackWidth = 300;

}  // namespace

void CreatePlayerFlowStep::NotifyChanged() {
    Flow.RefreshNavigation();
}

CreatePlayerFlow::CreatePlayerFlow(Node& root) : Component(root) {
    // All steps start hidden, and ShowStep activates the one it enters. The wizard's page order is
    // the order in which GetAllInChildren finds them below.
    Element steps = Stack(
        Embed<CreatePlayerNameStep>(*this).Hidden(), Embed<CreatePlayerNationalityStep>(*this).Hidden(),
        Embed<CreatePlayerClubStep>(*this).Hidden(), Embed<CreatePlayerStyleStep>(*this).Hidden().Ref(_styleStep));
    Node* bubbles = nullptr;
    _page = &Page(root, {}, Header(Line().Centered().Height(kIcon).Ref(bubbles)), std::move(steps),
                  Footer(Line(SecondaryButton("step_back", Term("createplayer_back"))
                                  .Width(kBackWidth)
                                  .Shortcut("Escape")
                                  .OnClick([this] { Back(); }),
                              PrimaryButton("continue", {})
                                  .Grow()
                                  .Shortcut("Return")
                                  .OnClick([this] { Continue(); })
                                  .Ref(_continueButton))));

    // The hidden steps are inactive, so a search without Inactive::Include could miss them. The
    // bubbles are sized from the result, one per step, and share its indices.
    _steps = root.GetAllInChildren<CreatePlayerFlowStep>(Inactive::Include);
    _stepBubbles.resize(_steps.size());
    for (Widget*& bubble : _stepBubbles) Stack().Size(kBubbleSize).Radius(kRound).Ref(bubble).Into(*bubbles);
}

const NationDefinitionSO* CreatePlayerFlow::FindDefaultNation(const NationList& nations) {
    const auto find = [&](auto test) {
        const auto found = std::ranges::find_if(nations, test);
        return found == nations.end() ? nullptr : *found;
    };
    // A nation's flag is named by its region's code, as in "Flags/br".
    const std::string region = ToLower(Application::GetRegion());
    // The slash makes the whole last part of the flag's path match: region "br" fits "Flags/br"
    // but not a name that merely ends in those letters. An empty region skips the search, since
    // "/" alone names no country.
    if (const NationDefinitionSO* local = region.empty() ? nullptr : find([&](const NationDefinitionSO* nation) {
            return nation->GetFlag().ends_with("/" + region);
        }))
        return local;

    constexpr std::pair<const char*, const char*> kHomes[] = {
        {"Dutch", "Netherlands"}, {"Spanish", "Spain"}, {"Portuguese", "Portugal"}};
    std::string home = "England";
    // Compares the start of the language name, so a name with a suffix, such as "Spanish
    // (Mexico)", still gives Spain. A language that matches no entry keeps England.
    for (const auto& [language, nation] : kHomes) {
        if (StartsWithIgnoreCase(Localization::GetCurrentLanguage().name, language)) home = nation;
    }
    return find([&](const NationDefinitionSO* nation) { return EqualsIgnoreCase(nation->GetNationName(), home); });
}

void CreatePlayerFlow::Continue() {
    CreatePlayerFlowStep& step = *_steps[_currentStepIndex];
    // TryContinue is asked last, so a step can rely on being complete when it runs. A refusal
    // leaves the wizard where it is.
    if (!step.IsComplete() || !step.TryContinue()) return;
    &step == _steps.back() ? CreatePlayer() : ShowStep(_currentStepIndex + 1);
}

void CreatePlayerFlow::Back() {
    _currentStepIndex > 0 ? ShowStep(_currentStepIndex - 1) : Navigation::Instance->OpenMenu(CanvasKey::MAIN_MENU);
}

void CreatePlayerFlow::ShowStep(int index) {
    // Leaves the old step before the index moves. On a reset from step 0 the same step is left and
    // entered again, which is harmless to the order of calls.
    _steps[_currentStepIndex]->ExitStep();
    _currentStepIndex = Clamp(index, 0, static_cast<int>(_steps.size()) - 1);
    // Restores the standard caption before EnterStep, so that a step can set its own caption on
    // entry without having it overwritten.
    SetContinueCaption(Term("Continue"));
    _steps[_currentStepIndex]->EnterStep();
    _page->GetScroll().ScrollTo(0);

    // Gems show only where they are spent.
    auto* currencies = Scene::Find<BalanceView>(Inactive::Include);
    // Reset also calls ShowStep while the wizard may be hidden, and the balance bar then belongs
    // to another screen.
    if (currencies && GetNode().IsActiveInHierarchy())
        currencies->ToggleBalance(false, _steps[_currentStepIndex] == _styleStep);
    RefreshNavigation();
}

void CreatePlayerFlow::RefreshNavigation() {
    _continueButton->SetInteractable(_steps[_currentStepIndex]->IsComplete());
    for (Widget* bubble : _stepBubbles) {
        const bool isCurrent = bubble == _stepBubbles[_currentStepIndex];
        bubble->background = isCurrent ? kAccent : kRaised;
        bubble->ChangeBox().width = isCurrent ? kCurrentBubbleWidth : kBubbleSize;
    }
}

CreatePlayerSettings CreatePlayerFlow::GetCreatePlayerSettings() const {
    // The country is taken from the club, so the two cannot disagree. Without a club both ids
    // become -1.
    const NationDefinitionSO* country = StartingClub ? StartingClub->GetNation() : nullptr;
    return {.FirstName = FirstName,
            .LastName = LastName,
            .StartingCountryIndex = country ? country->GetNationId() : -1,
            .NationalityIndex = NationalityId,
            .StartingRating = StartingRating,
            .PlayerStyle = PlayerStyle,
            .StartingClubId = StartingClub ? StartingClub->GetClubId() : -1};
}

void CreatePlayerFlow::Reset() {
    // The fields get their defaults before the steps initialize, so a step that reads the flow or
    // writes its own default starts from clean values and is not overwritten afterwards.
    NationalityId = -1;
    StartingClub = nullptr;
    PlayerStyle = PlayerStyle::AllRounder;
    StartingRating = DefaultStartingRating;
    for (CreatePlayerFlowStep* step : _steps) step->Initialize();
    ShowStep(0);
}

void CreatePlayerFlow::CreatePlayer() {
    if (!GameManager::Instance)
        return Log::Error("CreatePlayerFlow: Cannot create the player because GameManager is unavailable.");

    CloudConnection::LogCreatePlayerFlowEvent("create_player_flow_completed", CloudConnection::kStepsCreatePlayerFlow);
    // On failure the wizard stays on the last step with its choices kept, and the style step's
    // Refund is called instead of Reset.
    if (!GameManager::Instance->CreateMyPlayer(GetCreatePlayerSettings())) return _styleStep->Refund();

    // The hub lies under the first matchday, so that Back leads there and not into the wizard.
    Navigation::Instance->OpenMenu(CanvasKey::PlayerMenu);
    Reset();
}

}  // namespace pitchmoor
