/*
 * Sums up the season before the current one, with the user's shirt, his club and four figures.
 * SetData finds the club among the career's seasons, fills the labels and lastly hides the menu
 * bar, so the button is the page's own way on to the player menu. OnDisable brings the bar back.
 */
#include "ui/player/end_of_season_review.h"

#include "career/game_manager.h"
#include "career/time_controller.h"
#include "engine/text/formats.h"
#include "shell/kit.h"
#include "shell/menu_bar.h"
#include "shell/navigation.h"
#include "world/club_widgets.h"

namespace pitchmoor {

using namespace Theme;

EndOfSeasonReview::EndOfSeasonReview(Node& root) : Component(root) {
    constexpr float kShirtSize = 440;
    Page(root, Term("review_title"),
         HeroCard(
             Line(Label(Term("review_season"), kTitle), Label(_seasonText, kTitle.In(kAccent)).Named("reviewed_season"))
                 .Centered(),
             Kit(_shirt, kShirtSize).SelfX(Align::Center), Label(_clubText, kHeading.Centered().OneLine())),
         Card(Row(Figure(Term("hub_games"), _gamesText), Figure(Term("hub_goals"), _goalsText),
                  Figure(Term("hub_assists"), _assistsText), Figure(Term("hub_rating"), _ratingText))),
         Label(Term("review_outlook"), kSmall.Centered()),
         Footer(PrimaryButton("continue", Term("review_continue"), "arrow_forward").OnClick([] {
             Navigation::Instance->OpenMenu(CanvasKey::PlayerMenu);
         })));
}

void EndOfSeasonReview::SetData(const ScreenData&) {
    GameManager& career = *GameManager::Instance;
    const Player* player = career.GetMyPlayer();
    // Returns before the menu bar is hidden, so it is not taken away from a page without data.
    if (!player) return;

    // Relies on the clock having already moved on: if it stands in season 2031, the review is for
    // 2030.
    const int season = TimeController::Instance->GetSeason() - 1;
    const ClubDefinitionSO* club = nullptr;
    for (const PlayerSeason& row : career.GetSeasons()) {
        // The loop does not stop at the first match, so if several rows carry this season, the
        // last one decides the club and the shirt.
        if (row.GetSeason() == season) club = RuntimeClubs::GetClubDefinitionById(row.GetClubID());
    }

    // Fetched by season alone, so the figures do not depend on the club found above.
    const Statistics total = career.GetRecord().GetSeasonClubStatistics(season);
    _seasonText->SetText(std::to_string(season));
    ShowShirt(*_shirt, club, player->GetLastName(), player->GetShirtNumber());
    _clubText->SetPlainText(club ? club->GetClubName() : "-");
    _gamesText->SetText(FormatCount(total.GetGamesPlayed()));
    _goalsText->SetText(FormatCount(total.GetGoals()));
    _assistsText->SetText(FormatCount(total.GetAssists()));
    _ratingText->SetText(FormatDecimal(total.GetAverageRating(), 1));
    SetMenuBarVisible(false);
}

// The counterpart to the last step of SetData; without it the bar would stay hidden on the next
// page.
void EndOfSeasonReview::OnDisable() {
    SetMenuBarVisible(true);
}

}  // namespace pitchmoor
