#include "ui/hubs/club_hub.h"

#include "shell/kit.h"

namespace pitchmoor {

ClubHub::ClubHub(Node& root) : Hub(root, "club_hub", {"leaderboard", "history_edu"}) {
    Page(root, {},
         List(HubRow("club_overview", "shield", CanvasKey::ClubOverview),
              HubRow("league_table", "leaderboard", CanvasKey::ClubLeagueTable),
              HubRow("calendar", "calendar_month", CanvasKey::ClubCalendar),
              HubRow("contract", "history_edu", CanvasKey::MyContract)));
}

}  // namespace pitchmoor
