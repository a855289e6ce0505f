/*
 * Rebuilds one row for each fixture of the club on every call, then scrolls to the first one not
 * yet played or shows a note if there are none.
 */
#include "ui/club/calendar_view.h"

#include "career/game_manager.h"
#include "competitions/schedule_generator_v2.h"
#include "ui/club/shown_club.h"

namespace pitchmoor {

CalendarView::CalendarView(Node& root) : Component(root) {
    _page = &Page(root, Term("calendar_title"), _matchObjects.In(List(), MatchObject::Form::WithCaption),
                  EmptyNote("calendar_month", Term("calendar_none")).Ref(_noFixtures));
}

void CalendarView::SetData(const ScreenData& data) {
    SetCalendarForTeam(GetShownClubId(data));
}

void CalendarView::SetCalendarForTeam(int clubId) {
    const Player* player = GameManager::Instance->GetMyPlayer();
    // National team fixtures are asked for only at the player's own club; -1 stands for no
    // nationality.
    const int nationalityId = player && player->GetCurrentClubID() == clubId ? player->GetNationalityID() : -1;

    _matchObjects.Clear();
    const MatchObject* next = nullptr;
    for (const PlayableFixtureContext& fixture :
         ScheduleGeneratorV2::Instance->GetFixturesForTeam(clubId, nationalityId)) {
        MatchObject& row = _matchObjects.Add();
        row.SetTeams(fixture);
        // The first unplayed fixture is the next one only if the generator lists them by date.
        if (!next && !fixture.FixtureIsPlayed()) next = &row;
    }
    _noFixtures->SetActive(_matchObjects.empty());
    // After the last match next is null and the scroll stays where it is.
    if (next) _page->GetScroll().CenterOn(*next->GetNode().Get<Widget>());
}

}  // namespace pitchmoor
