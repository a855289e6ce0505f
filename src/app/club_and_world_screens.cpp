/*
 * Registers the screens about clubs, leagues and national teams with `Navigation`, one `CanvasKey`
 * to a screen. `Navigation::Instance` is dereferenced straight away, so the shell has to be in
 * place before this runs.
 */
#include "app/areas.h"
#include "shell/navigation.h"
#include "ui/club/calendar_view.h"
#include "ui/club/league_table.h"
#include "ui/world/knockout_calendar.h"
#include "ui/world/nation_and_league_overview.h"
#include "ui/world/national_team_overview.h"

namespace pitchmoor {

void AddClubAndWorldScreens() {
    Navigation& navigation = *Navigation::Instance;
    // `Page` fills this screen with a title term and an embedded `ClubOverview`; the other screens
    // here get their view through `Add`.
    Page(navigation.AddScreen(CanvasKey::ClubOverview), Term("menu_club"), Embed<ClubOverview>());
    navigation.AddScreen(CanvasKey::ClubLeagueTable).Add<LeagueTable>();
    navigation.AddScreen(CanvasKey::ClubCalendar).Add<CalendarView>();
    navigation.AddScreen(CanvasKey::ClubRankings).Add<ClubRankingView>();
    navigation.AddScreen(CanvasKey::ClubOtherLeagues).Add<NationAndLeagueOverview>();
    navigation.AddScreen(CanvasKey::InternationalLeagueTable).Add<InternationalLeagueTable>();
    navigation.AddScreen(CanvasKey::InternationalCalendar).Add<KnockoutCalendar>();
    navigation.AddScreen(CanvasKey::NationalTeam).Add<NationalTeamOverview>();
}

}  // namespace pitchmoor
