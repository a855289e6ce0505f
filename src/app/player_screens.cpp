/*
 * Registers the screens about the user's player: details, career statistics, relationships and
 * rankings. Each is a screen and one view, and none of them needs anything from the scene node.
 */
#include "app/areas.h"
#include "shell/navigation.h"
#include "ui/player/career_stats_view.h"
#include "ui/player/goat_rankings.h"
#include "ui/player/my_player_view.h"
#include "ui/player/relationships_view.h"

namespace pitchmoor {

void AddPlayerScreens() {
    Navigation& navigation = *Navigation::Instance;
    navigation.AddScreen(CanvasKey::PlayerDetails).Add<MyPlayerView>();
    navigation.AddScreen(CanvasKey::PlayerStats).Add<CareerStatsView>();
    navigation.AddScreen(CanvasKey::Relationships).Add<RelationshipsView>();
    navigation.AddScreen(CanvasKey::GoatRankings).Add<GOATRankings>();
}

}  // namespace pitchmoor
