/*
 * Shows the user's club with its league standing, its next match and tiles to further screens. The
 * constructor lays out the page and binds the widgets; Refresh then fills them from the league
 * table and the schedule.
 */
#include "ui/hubs/club_hub.h"

#include <algorithm>

#include "competitions/runtime_clubs.h"
#include "competitions/schedule_generator_v2.h"
#include "shell/kit.h"
#include "ui/club/league_ranking.h"
#include "ui/club/shown_club.h"
#include "world/local_names.h"

namespace pitchmoor {

ClubHub::ClubHub(Node& root) : Hub(root, "club_hub", {"leaderboard", "history_edu"}) {
    Page(root, {}, Embed<TeamCard>().Ref(_card),
         Card(Row(Figure(Term("club_position"), _position), Figure(Term("club_played"), _played),
                  Figure(Term("club_points"), _points))),
         List(Label(Term("club_next_match"), Theme::kLabel),
              Embed<MatchObject>(MatchObject::Form::WithCaption).Ref(_nextFixture))
             .Ref(_nextMatch),
         Grid(2, HubTile("club_overview", "shield", CanvasKey::ClubOverview),
              HubTile("league_table", "leaderboard", CanvasKey::ClubLeagueTable),
              HubTile("calendar", "calendar_month", CanvasKey::ClubCalendar),
              HubTile("contract", "history_edu", CanvasKey::MyContract))
             .Gap(Theme::kSmallGap));
}

void ClubHub::Refresh() {
    const int clubId = GetUsersClubId();
    const ClubDefinitionSO* club = RuntimeClubs::GetClubDefinitionById(clubId);
    // Without a club nothing is written, and the page keeps what it showed before.
    if (!club) return;

    const LeagueTournamentDefinitionSO* league = FindLeagueOf(clubId);
    _card->Show(*club, club->GetClubName(), league ? LocalName(*league) : "", GetRuntimeClubRating(*club));

    const TableRows table = BuildDomesticLeagueRows(clubId);
    // The table needs a name of its own, since the iterator points into it. A club that is not in
    // the table gets a default SeasonResult for its games and points.
    const auto row = std::ranges::find(table, club, &LeagueTableRowData::Club);
    const SeasonResult season = row != table.end() ? row->Season : SeasonResult();
    _position->SetText(GetLeagueRanking(clubId));
    _played->SetText(std::to_string(season.GetGamesPlayed()));
    _points->SetText(std::to_string(season.GetPoints()));

    const auto fixtures = ScheduleGeneratorV2::Instance->GetFixturesForTeam(clubId, /*nationalityId=*/-1);
    // The first fixture not yet played, in the order the schedule gives them. If there is none,
    // the whole section goes, caption included, and _nextFixture is left untouched.
    const auto next = std::ranges::find(fixtures, false, &PlayableFixtureContext::FixtureIsPlayed);
    _nextMatch->SetActive(next != fixtures.end());
    if (next != fixtures.end()) _nextFixture->SetTeams(*next);
}

}  // namespace pitchmoor
