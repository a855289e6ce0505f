#include "ui/hubs/player_hub.h"

#include <algorithm>

#include "career/game_manager.h"
#include "career/time_controller.h"
#include "engine/text/formats.h"
#include "progression/objectives/sponsors.h"
#include "shell/kit.h"
#include "shell/navigation.h"
#include "ui/club/last_ten_results_view.h"
#include "world/club_widgets.h"

namespace pitchmoor {

using namespace Theme;

PlayerHub::PlayerHub(Node& root) : Hub(root, "player_hub", {"arrow_forward", "fitness_center", "flag"}) {
    Page(root, {}, BuildPlayerCard(),
         Card(Row(Figure(Term("hub_games"), _games), Figure(Term("hub_goals"), _goals),
                  Figure(Term("hub_assists"), _assists), Figure(Term("hub_rating"), _rating))),
         TileGrid(HubTile("training", "fitness_center", CanvasKey::PlayerTraining),
                  HubTile("objectives", "flag", CanvasKey::PlayerObjectives).Holding(AlertDot(_objectivesDot)),
                  HubTile("stats", "bar_chart", CanvasKey::PlayerStats),
                  HubTile("trophies", "emoji_events", CanvasKey::TrophyCabinet),
                  HubTile("relations", "groups", CanvasKey::Relationships),
                  HubTile("sponsors", "handshake", CanvasKey::Sponsorships).Holding(AlertDot(_sponsorsDot))),
         Embed<LastTenResultsView>(), Footer(PrimaryButton("advance", Term("hub_advance"), "arrow_forward").OnClick([] {
             TimeController::Instance->Advance(/*simAllGames=*/false);
         })));
}

Element PlayerHub::BuildPlayerCard() {
    return ListRow("profile", Kit(_shirt, kHugeKit),
                   Lines(Line(Label(_firstName, kTitle.Lines(1, 0.6f)).Grow(), Stack().Width(kTouchSize)),
                         Label(_lastName, kTitle.Lines(1, 0.6f)), Line(Flag(_flag), Label(_clubName, kSmall.OneLine())))
                       .Grow(),
                   Badge(_overall).Overlay(Align::End, Align::Start).Shift(-kCardPadding, -kCardPadding))
        .Padding({kGap, kGap, kCardPadding, kGap})
        .OnClick([] { Navigation::Instance->OpenMenu(CanvasKey::PlayerDetails); })
        .Ref(_card);
}

void PlayerHub::Refresh() {
    GameManager& career = *GameManager::Instance;
    const Player& player = *career.GetMyPlayer();
    const ClubDefinitionSO* club = RuntimeClubs::GetClubDefinitionById(player.GetCurrentClubID());
    _card->background = ClubGlow(club);
    ShowShirt(*_shirt, club, player.GetLastName(), player.GetShirtNumber());
    _firstName->SetPlainText(player.GetFirstName());
    _lastName->SetPlainText(player.GetLastName());
    _flag->picture = player.GetFlag();
    _clubName->SetPlainText(career.GetCurrentClubName());
    _overall->SetRating(player.GetPlayerStats().GetAverageRating());

    const Statistics season = career.GetCurrentSeason().GetTotalSeasonStats(/*includeNationalTeam=*/false);
    _games->SetText(FormatCount(season.GetGamesPlayed()));
    _goals->SetText(FormatCount(season.GetGoals()));
    _assists->SetText(FormatCount(season.GetAssists()));
    _rating->SetText(FormatDecimal(season.GetAverageRating(), 1));

    _objectivesDot->SetActive(ObjectiveManager::Instance->HasClaimable());
    _sponsorsDot->SetActive(
        std::ranges::any_of(Sponsors::Instance->GetCurrentObjectives(), ObjectiveManager::IsClaimable));
}

}  // namespace pitchmoor
