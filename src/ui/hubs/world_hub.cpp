/*
 * Lays out the transfer tab above a list of rows that open the wider football screens. The tab is
 * the only part with changing content here, and Refresh in the header passes each update on to it
 * through _transferTab, which the constructor binds.
 */
#include "ui/hubs/world_hub.h"

#include "shell/kit.h"

namespace pitchmoor {

WorldHub::WorldHub(Node& root) : Hub(root, "world_hub", {"swap_horiz", "public"}) {
    Page(root, {}, Embed<TransferTab>().Ref(_transferTab),
         List(HubRow("interested_clubs", "swap_horiz", CanvasKey::TransferInterestedClubs),
              HubRow("national_team", "flag_circle", CanvasKey::NationalTeam),
              HubRow("competitions", "public", CanvasKey::ClubOtherLeagues),
              HubRow("club_rankings", "leaderboard", CanvasKey::ClubRankings),
              HubRow("all_time", "workspace_premium", CanvasKey::GoatRankings)));
}

}  // namespace pitchmoor
