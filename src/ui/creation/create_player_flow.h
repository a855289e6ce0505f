#pragma once

#include <string>
#include <vector>

#include "career/create_player_settings.h"
#include "shell/kit/buttons.h"
#include "shell/kit/page.h"
#include "world/reference/tournament_database.h"

namespace pitchmoor {

class CreatePlayerFlow;

/// One page of the creation wizard. It writes what the user chooses straight into the wizard.
class CreatePlayerFlowStep : public Component {
public:
    CreatePlayerFlowStep(Node& node, CreatePlayerFlow& flow) : Component(node), Flow(flow) {}

    /// Fills the step as for a first visit: before the wizard first shows, and again after each creation.
    virtual void Initialize() = 0;
    virtual void EnterStep() { GetNode().SetActive(true); }
    virtual void ExitStep() { GetNode().SetActive(false); }
    virtual bool IsComplete() const = 0;
    /// A step may refuse, and say why.
    virtual bool TryContinue() { return true; }

protected:
    void NotifyChanged();

    CreatePlayerFlow& Flow;
};

class CreatePlayerStyleStep;

/// The wizard that creates the footballer: name, nationality, first club, style and rating.
class CreatePlayerFlow : public Component {
public:
    static constexpr int DefaultStartingRating = 40;

    std::string FirstName;
    std::string LastName;
    int NationalityId = -1;
    const ClubDefinitionSO* StartingClub = nullptr;
    pitchmoor::PlayerStyle PlayerStyle = PlayerStyle::AllRounder;
    int StartingRating = DefaultStartingRating;

    explicit CreatePlayerFlow(Node& root);

    /// The nation that a new player comes from unless he picks another: the device's region, or else the home
    /// country of the interface language. Null when neither is among them.
    static const NationDefinitionSO* FindDefaultNation(const NationList& nations);

    void Continue();
    void Back();
    void ShowStep(int index);
    void RefreshNavigation();
    /// Until the next change of step.
    void SetContinueCaption(const Words& caption) { _continueButton->SetCaption(caption); }
    CreatePlayerSettings GetCreatePlayerSettings() const;

private:
    void OnCreate() override { Reset(); }
    void Reset();
    void CreatePlayer();

    std::vector<CreatePlayerFlowStep*> _steps;
    CreatePlayerStyleStep* _styleStep = nullptr;
    PageView* _page = nullptr;
    CaptionButton* _continueButton = nullptr;
    std::vector<Widget*> _stepBubbles;
    int _currentStepIndex = 0;
};

}  // namespace pitchmoor
