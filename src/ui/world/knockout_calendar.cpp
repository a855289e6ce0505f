/*
 * Shows one competition by looking up its definition for the name and its schedule for the tables
 * and rounds. Each SetData empties both lists and refills them through Render, so nothing from the
 * previous competition remains. The request is kept between calls, and a competition without
 * anything to show gets a note instead. InternationalLeagueTable builds no view of its own and
 * forwards its data to another screen.
 */
#include "ui/world/knockout_calendar.h"

#include "competitions/runtime_clubs.h"
#include "shell/kit/page.h"
#include "shell/navigation.h"
#include "world/local_names.h"

namespace pitchmoor {

using namespace Theme;

TournamentRoundSection::TournamentRoundSection(Node& node) : Component(node) {
    Mount(node, TableCard(Label(_titleText, kLabel.Centered().OneLine()).Height(kIcon),
                          _spawnedMatches.In(Column(), MatchObject::Form::Bare)));
}

void TournamentRoundSection::SetSection(const TournamentRoundSectionData& section) {
    _titleText->SetPlainText(section.Title);
    _spawnedMatches.Clear();
    for (const PlayableFixtureContext& fixture : section.Fixtures) _spawnedMatches.Add().SetTeams(fixture);
}

KnockoutCalendar::KnockoutCalendar(Node& root) : Component(root) {
    Page(root, Term("tournament_title"), Header(Label(_name, kHeading.OneLine()).Named("tournament_name")),
         _standingSections.In(Column().Gap(kGap)), Embed<ZoneLegend>().Ref(_legend), _roundSections.In(List()),
         EmptyNote("event_busy", Term("tournament_none")).Ref(_notThisSeason));
}

void KnockoutCalendar::SetData(const ScreenData& data) {
    // Data of another type, or none, gives a null pointer here, and the request of the last call
    // stays in force.
    if (const auto* request = std::any_cast<TournamentViewRequest>(&data)) _request = *request;

    const TournamentDefinitionSO* definition =
        RuntimeClubs::GetTournamentDatabase()->GetTournamentById(_request.TournamentId);
    _name->SetPlainText(definition ? LocalName(*definition) : "");
    _standingSections.Clear();
    _roundSections.Clear();
    if (const TournamentScheduleState* tournament = FindScheduledTournament(_request.TournamentId)) Render(*tournament);

    // The legend explains the tables' rows, so it appears and disappears together with them.
    for (Node* tablePart : {_standingSections.GetParent(), &_legend->GetNode()})
        tablePart->SetActive(!_standingSections.empty());
    _notThisSeason->SetActive(_standingSections.empty() && _roundSections.empty());
}

void KnockoutCalendar::Render(const TournamentScheduleState& tournament) {
    const TournamentDatabaseSO& database = *RuntimeClubs::GetTournamentDatabase();
    const auto tables = BuildStandingSections(tournament, database);
    for (const auto& table : tables) _standingSections.Add().SetSection(table);
    if (!tables.empty()) _legend->Explain(tables.front().Rows);

    // The tables stand in for their rounds, unless there are no others.
    auto rounds = BuildRoundSections(tournament, database, _request.KnockoutOnly || !tables.empty());
    // A competition with group rounds alone comes out empty above, as its tables suppress them;
    // this second pass lists them after all. A request for knockout rounds alone stays empty.
    if (rounds.empty() && !_request.KnockoutOnly)
        rounds = BuildRoundSections(tournament, database, /*knockoutOnly=*/false);
    for (const auto& round : rounds) _roundSections.Add().SetSection(round);
}

void InternationalLeagueTable::SetData(const ScreenData& data) {
    Navigation::Instance->OpenMenu(CanvasKey::InternationalCalendar, data);
}

}  // namespace pitchmoor
