/*
 * Lays out the player's home page and fills it from the career. Figures and alert dots are read
 * anew at each Refresh, which the base class calls when the hub opens and on
 * TimeController::OnAdvance. The advance button only asks TimeController to move on and updates no
 * widget itself.
 */
#include "ui/hubs/player_hub.h"

#include <algorithm>

#include "career/game_manager.h"
#include "career/time_controller.h"
#include "engine/text/formats.h"
#include "progression/objectives/sponsors.h"
#include "shell/kit.h"
#include "shell/navigation.h"
#include "ui/club/last_ten_results_view.h"
#include "ui/player/player_overview.h"

namespace pitchmoor {

using namespace Theme;

PlayerHub::PlayerHub(Node& root) : Hub(root, "player_hub", {"arrow_forward", "fitness_center", "flag"}) {
    Page(root, {}, Embed<PlayerOverview>().Ref(_playerOverview),
         Card(Row(Figure(Term("hub_games"), _games), Figure(Term("hub_goals"), _goals),
                  Figure(Term("hub_assists"), _assists), Figure(Term("hub_rating"), _rating))),
         TileGrid(HubTile("training", "fitness_center", CanvasKey::PlayerTraining),
                  HubTile("objectives", "flag", CanvasKey::PlayerObjectives)
                      .Holding(AlertDot(_objectivesDot))
                      .Ref(_objectivesButton),
                  HubTile("stats", "bar_chart", CanvasKey::PlayerStats),
                  HubTile("trophies", "emoji_events", CanvasKey::TrophyCabinet),
                  HubTile("relations", "groups", CanvasKey::Relationships),
                  HubTile("sponsors", "handshake", CanvasKey::Sponsorships).Holding(AlertDot(_sponsorsDot))),
         Embed<LastTenResultsView>(), Footer(PrimaryButton("advance", Term("hub_advance"), "arrow_forward").OnClick([] {
             // The controller is looked up at the click, not while the page is being built.
             TimeController::Instance->Advance(/*simAllGames=*/false);
         })));
}

void PlayerHub::Refresh() {
    GameManager& career = *GameManager::Instance;
    _playerOverview->UpdatePlayerOverview();
    // Objectives can be opened only while the player has a club; this is set at each refresh
    // because that can change during a career.
    _objectivesButton->SetInteractable(career.HasClub());

    // After a move in mid-season, the games at both clubs.
    const Statistics season = career.GetRecord().GetSeasonClubStatistics(career.GetCurrentSeason().GetSeason());
    _games->SetText(FormatCount(season.GetGamesPlayed()));
    _goals->SetText(FormatCount(season.GetGoals()));
    _assists->SetText(FormatCount(season.GetAssists()));
    _rating->SetText(FormatDecimal(season.GetAverageRating(), 1));

    // The two dots have separate sources: the objective manager answers for its own, while the
    // sponsors' current objectives are tested one by one with IsClaimable. An empty sponsor list
    // gives false and hides the dot.
    _objectivesDot->SetActive(ObjectiveManager::Instance->HasClaimable());
    _sponsorsDot->SetActive(
        std::ranges::any_of(Sponsors::Instance->GetCurrentObjectives(), ObjectiveManager::IsClaimable));
}

}  // namespace pitchmoor
