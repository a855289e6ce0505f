/*
 * Lets the player choose a country and then a starting club from a few proposed cards, or any
 * other club of that country from a sheet. PopulateChoices draws the cards and adds an empty one
 * at the end, which SetCustomClub later fills from the sheet. Selections from both routes end in
 * Select, which stores the club in the shared Flow and marks its card. The sheet fills over
 * several frames, so its routine is stopped before the list is reused or closed.
 */
#include "ui/creation/club_step.h"

#include <algorithm>

#include <fmt/core.h>

#include "competitions/runtime_clubs.h"
#include "ui/creation/club_proposals.h"
#include "ui/creation/nation_picker.h"

namespace pitchmoor {

using namespace Theme;

namespace {

constexpr std::size_t kChoicesPerFrame = 4;
constexpr const char* kCustomChoiceName = "another_club";

}  // namespace

CreatePlayerClubChoice::CreatePlayerClubChoice(Node& node) : Component(node) {
    Mount(node, Sheet("clubs", Term("createplayer_another_club"), _choices.In(Scroll().Gap(kSmallGap).Ref(_scroll)))
                    .Ref(_sheet));
}

void CreatePlayerClubChoice::Open(const TournamentDatabaseSO& database, const NationDefinitionSO& nation,
                                  const ClubList& excluded, int playerRating, Callback onChosen) {
    // Stop first: a routine still running from an earlier opening would go on adding its clubs to
    // the cleared list.
    _populationRoutine.Stop();
    _choices.Clear();

    ClubList clubs = GetLeagueClubs(database, nation);
    for (const ClubDefinitionSO* club : excluded) std::erase(clubs, club);
    // Best clubs come first, and clubs of equal rating keep the order in which they were
    // collected.
    std::ranges::stable_sort(clubs, std::greater(), &ClubDefinitionSO::GetRating);
    _sheet->Open();
    _scroll->ScrollTo(0);
    _populationRoutine = StartRoutine(Populate(std::move(clubs), playerRating, std::move(onChosen)));
}

void CreatePlayerClubChoice::Close() {
    _populationRoutine.Stop();
    _sheet->Close();
}

// The parameters are taken by value because the routine outlives the call to Open and must own
// what it uses after each pause.
Routine CreatePlayerClubChoice::Populate(ClubList clubs, int playerRating, Callback onChosen) {
    for (const ClubDefinitionSO* club : clubs) {
        _choices.Add().Bind(fmt::format("choose_{}", club->GetClubId()), *club, playerRating, [this, club, onChosen] {
            onChosen(*club);
            // Closing also ends the population, so a choice made early stops the remaining cards
            // from being built.
            Close();
        });
        // Spreads the work of building cards: with 10 clubs it pauses after the 4th and the 8th.
        if (_choices.size() % kChoicesPerFrame == 0) co_await NextFrame();
    }
}

CreatePlayerClubStep::CreatePlayerClubStep(Node& node, CreatePlayerFlow& flow) : CreatePlayerFlowStep(node, flow) {
    Mount(node, Column(Intro(Term("createplayer_club_title"), Term("createplayer_club_hint")),
                       Line(DropdownRow("country", Term("createplayer_country"), _countryDropdown).Grow(),
                            IconButton("redraw", "casino").Size(kTouchSize + kSmallGap).Radius(kCorner).OnClick([this] {
                                RedrawTeams();
                            })),
                       _choices.In(List()), Embed<CreatePlayerClubChoice>().Overlay().Ref(_clubChoiceMenu))
                    .Gap(kGap));
    Listen(_countryDropdown->OnValueChanged, [this](int index) {
        // The index is used directly, so the dropdown must list the countries in the order of
        // _countries.
        _selectedCountry = _countries[index];
        PopulateChoices();
    });
}

// Emptying both lists is what makes the next EnterStep load the countries and draw the cards
// again.
void CreatePlayerClubStep::Initialize() {
    _countries.clear();
    _choices.Clear();
}

void CreatePlayerClubStep::EnterStep() {
    CreatePlayerFlowStep::EnterStep();
    // Not before the first visit, so that country and cards are in the language that the player has settled on.
    if (_countries.empty()) {
        _countries = GetStartingCountries();
        _selectedCountry = OfferNations(*_countryDropdown, _countries, -1);
    }
    // Cards that already exist are kept, so returning to this step does not draw new clubs.
    if (_choices.empty()) PopulateChoices();
}

void CreatePlayerClubStep::PopulateChoices() {
    _choices.Clear();
    _clubChoiceMenu->Close();
    // The earlier choice may not be among the new cards, so it is dropped before the draw.
    Flow.StartingClub = nullptr;
    _generatedClubs =
        _selectedCountry ? ProposeClubs(*RuntimeClubs::GetTournamentDatabase(), *_selectedCountry) : ClubList();

    for (const ClubDefinitionSO* club : _generatedClubs) {
        ClubChoiceView& card = _choices.Add();
        // The new card is already counted, hence the minus 1: the first is named club_0. The
        // handler holds a reference to the card, so cards must stay in place while more are added.
        card.Bind(fmt::format("club_{}", _choices.size() - 1), *club, Flow.StartingRating,
                  [this, club, &card] { Select(*club, card); });
    }
    // Added last, as SetCustomClub looks for it at the end. Without proposals it is left out too,
    // so the menu, which dereferences the country, cannot be opened from a card when none is
    // selected.
    if (!_choices.empty()) _choices.Add().BindNoClubSelected(kCustomChoiceName, [this] { OpenClubChoiceMenu(); });
    NotifyChanged();
}

void CreatePlayerClubStep::OpenClubChoiceMenu() {
    // The proposed clubs are excluded, so the same club cannot appear on two cards.
    _clubChoiceMenu->Open(*RuntimeClubs::GetTournamentDatabase(), *_selectedCountry, _generatedClubs,
                          Flow.StartingRating, [this](const ClubDefinitionSO& club) { SetCustomClub(club); });
}

void CreatePlayerClubStep::SetCustomClub(const ClubDefinitionSO& club) {
    ClubChoiceView& card = _choices[_choices.size() - 1];
    card.Bind(
        kCustomChoiceName, club, Flow.StartingRating, [this, &club, &card] { Select(club, card); },
        [this] { OpenClubChoiceMenu(); });
    // Must follow Bind, which clears the selection. The handler keeps a reference to the club, so
    // the club has to outlive the card's binding.
    Select(club, card);
}

void CreatePlayerClubStep::Select(const ClubDefinitionSO& club, const ClubChoiceView& card) {
    Flow.StartingClub = &club;
    // Cards are compared by address, so selecting one deselects the others.
    for (ClubChoiceView* choice : _choices) choice->SetSelected(choice == &card);
    NotifyChanged();
}

}  // namespace pitchmoor
