/*
 * Moves through four levels on a single page, from nations through competitions and clubs to one
 * club. A click stores the selection and then calls ShowItems, which clears the rows and lists the
 * new level from that selection. GoUp walks the same levels backwards with the stored selections,
 * so they have to outlive the rows. Leagues of a nation continue to their clubs, while other
 * competitions open a separate screen.
 */
#include "ui/world/nation_and_league_overview.h"

#include <fmt/core.h>

#include "career/game_manager.h"
#include "engine/text/localization.h"
#include "shell/navigation.h"
#include "ui/club/club_overview.h"
#include "ui/world/tournament_sections.h"
#include "ui/world/world_lists.h"
#include "world/club_widgets.h"
#include "world/local_names.h"

namespace pitchmoor {

using namespace Theme;

namespace {

constexpr const char* kInternationalTerm = "otherleagues_international_label";

}  // namespace

OverviewObject::OverviewObject(Node& node) : Component(node) {
    Mount(node, ListRow({}, Icon({}, kAccent, kSmallKit).Ref(_icon), Flag(_flag, kSmallKit), Kit(_kit, kSmallKit),
                        Label(_name, kStrong.OneLine()).Grow(), Chevron())
                    .Height(kTouchSize)
                    .Radius(kSmallCorner)
                    .Ref(_button));
}

void OverviewObject::SetDetails(std::string id, const std::string& name, const std::string& icon,
                                Button::Action action) {
    _icon->SetText(icon);
    Fill(std::move(id), name, *_icon, std::move(action));
}

void OverviewObject::SetDetails(const NationDefinitionSO& nation, Button::Action action) {
    ShowFlag(*_flag, &nation);
    Fill(fmt::format("nation_{}", nation.GetNationId()), LocalName(nation), *_flag, std::move(action));
}

void OverviewObject::SetDetails(const ClubDefinitionSO& club, Button::Action action) {
    ShowKit(*_kit, &club);
    Fill(fmt::format("club_{}", club.GetClubId()), LocalName(club), *_kit, std::move(action));
}

// Each row owns all three pictures and shows one of them. Callers set the picture's content first
// and pass it here, where its address picks the one to show and hides the other two.
void OverviewObject::Fill(std::string id, const std::string& name, const Widget& picture, Button::Action action) {
    for (Widget* each : std::initializer_list<Widget*>{_icon, _flag, _kit}) each->SetShown(each == &picture);
    _name->SetPlainText(name);
    _button->GetNode().SetName(std::move(id));
    _button->SetListener(std::move(action));
}

NationAndLeagueOverview::NationAndLeagueOverview(Node& root) : Component(root) {
    _page = &Page(
        root, Term("browser_title"),
        Header(Line(
            Label(_heading, kHeading.OneLine()).Grow(),
            SmallButton("level_up", Term("back"), ButtonLook::Secondary, "arrow_upward").OnClick([this] { GoUp(); }))),
        _items.In(Column().Gap(14)), Embed<ClubOverview>().Ref(_clubOverview));
}

// The selection for the level must be stored before the call: Leagues reads _selectedNation, Clubs
// reads _selectedTournament, and Club reads _selectedClub.
void NationAndLeagueOverview::ShowItems(OverviewType level) {
    _level = level;
    _items.Clear();
    // The list and the club view share the page, and exactly one of them is active at a time.
    _items.GetParent()->SetActive(level != OverviewType::Club);
    _clubOverview->GetNode().SetActive(level == OverviewType::Club);
    _page->GetScroll().ScrollTo(0);

    const TournamentDatabaseSO& database = *RuntimeClubs::GetTournamentDatabase();
    switch (level) {
        case OverviewType::Nations: return ListNations(database);
        case OverviewType::Leagues: return ListTournaments(database);
        case OverviewType::Clubs: return ListClubs(database);
        // The heading is left alone here, so it keeps the competition's name from the club list.
        case OverviewType::Club:
            return _clubOverview->SetData(GameManager::Instance->GetCompatibilityClub(_selectedClub));
    }
}

void NationAndLeagueOverview::GoUp() {
    if (_level == OverviewType::Nations) return Navigation::Instance->OpenMenu(CanvasKey::TransferMenu);
    // Relies on the enum's order: Club is 3 and leads to Clubs, 2. Nations is 0 and has left
    // above, so the result never drops below it.
    ShowItems(static_cast<OverviewType>(static_cast<int>(_level) - 1));
}

void NationAndLeagueOverview::ListNations(const TournamentDatabaseSO& database) {
    _heading->SetText(Term("browser_nations"));
    // -1 stands for the international competitions, which belong to no nation and therefore need a
    // row of their own.
    _items.Add().SetDetails("international", Localization::Translate(kInternationalTerm), "public",
                            [this] { SelectNation(-1); });
    for (const NationDefinitionSO* nation : GetNationsWithLeagues(database)) {
        _items.Add().SetDetails(*nation, [this, nation] { SelectNation(nation->GetNationId()); });
    }
}

void NationAndLeagueOverview::ListTournaments(const TournamentDatabaseSO& database) {
    const NationDefinitionSO* nation = database.GetNationById(_selectedNation);
    // Relies on the lookup giving null for -1; without a nation both the heading and the list turn
    // international.
    _heading->SetPlainText(nation ? LocalName(*nation) : Localization::Translate(kInternationalTerm));
    for (const TournamentDefinitionSO* tournament :
         nation ? GetTournamentsOfNation(database, _selectedNation) : GetInternationalTournaments(database)) {
        const char* icon = tournament->GetFormat() == TournamentFormat::League ? "leaderboard" : "emoji_events";
        _items.Add().SetDetails(tournament->GetTournamentId(), LocalName(*tournament), icon,
                                [this, tournament] { SelectTournament(*tournament); });
    }
}

void NationAndLeagueOverview::ListClubs(const TournamentDatabaseSO& database) {
    if (!_selectedTournament) return;
    _heading->SetPlainText(LocalName(*_selectedTournament));
    for (const ClubDefinitionSO* club : GetTournamentClubs(database, *_selectedTournament)) {
        _items.Add().SetDetails(*club, [this, club] {
            _selectedClub = club->GetClubId();
            ShowItems(OverviewType::Club);
        });
    }
}

void NationAndLeagueOverview::SelectNation(int nationId) {
    _selectedNation = nationId;
    // Drops the competition chosen under the previous nation, so that ListClubs can't show its
    // clubs.
    _selectedTournament = nullptr;
    ShowItems(OverviewType::Leagues);
}

void NationAndLeagueOverview::SelectTournament(const TournamentDefinitionSO& tournament) {
    _selectedTournament = &tournament;
    // The clubs are listed for a nation's league alone. An international league has
    // _selectedNation at -1 and goes on to the tournament screen, like each cup.
    if (_selectedNation >= 0 && tournament.GetFormat() == TournamentFormat::League)
        return ShowItems(OverviewType::Clubs);

    const bool knockoutOnly = tournament.GetFormat() == TournamentFormat::Knockout;
    Navigation::Instance->OpenMenu(CanvasKey::InternationalLeagueTable,
                                   TournamentViewRequest{tournament.GetTournamentId(), knockoutOnly});
}

}  // namespace pitchmoor
