#pragma once

#include <functional>

#include "shell/kit/dropdown.h"
#include "ui/creation/club_choice_view.h"
#include "ui/creation/create_player_flow.h"

namespace pitchmoor {

/// The sheet that lists every club that was not proposed, best first.
class CreatePlayerClubChoice : public Component {
public:
    using Callback = std::function<void(const ClubDefinitionSO&)>;

    explicit CreatePlayerClubChoice(Node& node);

    void Open(const TournamentDatabaseSO& database, const NationDefinitionSO& nation, const ClubList& excluded,
              int playerRating, Callback onChosen);
    void Close();

private:
    Routine Populate(ClubList clubs, int playerRating, Callback onChosen);

    SheetView* _sheet = nullptr;
    ScrollView* _scroll = nullptr;
    RowList<ClubChoiceView> _choices;
    RoutineHandle _populationRoutine;
};

/// Where the career begins: a country, and one of three proposed clubs or any other.
class CreatePlayerClubStep : public CreatePlayerFlowStep {
public:
    CreatePlayerClubStep(Node& node, CreatePlayerFlow& flow);

    void Initialize() override;
    void EnterStep() override;
    bool IsComplete() const override { return Flow.StartingClub != nullptr; }
    void RedrawTeams() { PopulateChoices(); }

private:
    void PopulateChoices();
    void OpenClubChoiceMenu();
    void SetCustomClub(const ClubDefinitionSO& club);
    void Select(const ClubDefinitionSO& club, const ClubChoiceView& card);

    Dropdown* _countryDropdown = nullptr;
    CreatePlayerClubChoice* _clubChoiceMenu = nullptr;
    NationList _countries;
    const NationDefinitionSO* _selectedCountry = nullptr;
    ClubList _generatedClubs;
    /// The proposals, and last the card of the free choice.
    RowList<ClubChoiceView> _choices;
};

}  // namespace pitchmoor
