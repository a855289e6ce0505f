/*
 * Shows a club's standings on a page. SetData passes the club in question and the stored
 * competition kind to ShowLeagueTable, which fetches the rows once and gives the same set to table
 * and legend. Without rows, a note takes the place of the table.
 */
#include "ui/club/league_table.h"

#include "shell/kit/page.h"
#include "ui/club/shown_club.h"
#include "world/club_widgets.h"
#include "world/local_names.h"

namespace pitchmoor {

LeagueTable::LeagueTable(Node& root) : Component(root) {
    Page(root, Term("table_title"), Header(Line(Flag(_flag), Label(_name, Theme::kHeading.OneLine()))),
         Embed<InternationalGroup>().Ref(_table), Embed<ZoneLegend>().Ref(_legend),
         EmptyNote("leaderboard", Term("table_none")).Ref(_noTable));
}

void LeagueTable::SetData(const ScreenData& data) {
    ShowLeagueTable(GetShownClubId(data), _shownCompetitionType);
}

void LeagueTable::ShowLeagueTable(int clubId, CompetitionType competitionType) {
    const bool domestic = competitionType == CompetitionType::League;
    const TableRows rows = domestic ? BuildDomesticLeagueRows(clubId) : BuildInternationalRows(clubId);
    const auto* league = domestic ? FindLeagueOf(clubId) : nullptr;
    const auto* continental = domestic ? nullptr : FindInternationalTournament(clubId);

    ShowFlag(*_flag, league ? league->GetNation() : nullptr);
    _name->SetPlainText(league ? LocalName(*league) : continental ? continental->GetLocalDisplayName() : "");
    _table->SetSection({.Rows = rows});
    _table->GetNode().SetActive(!rows.empty());
    _noTable->SetActive(rows.empty());
    // For a continental group the league is null here, so the legend uses its general terms
    // instead of competition names.
    _legend->Explain(rows, league);
}

}  // namespace pitchmoor
