/*
 * Sums up a career on one page, works out its reward in gems and ends it at the press of a button.
 * SetData reads the lifetime record and keeps the reward in _gemsEarned, which the button later
 * hands to RetireCareer. It therefore has to run before the button is pressed, or the amount is
 * still 0.
 */
#include "ui/player/retirement_view.h"

#include "career/game_manager.h"
#include "career/retirement.h"
#include "engine/core/scene.h"
#include "engine/text/formats.h"
#include "shell/kit.h"
#include "shell/menu_bar.h"
#include "shell/navigation.h"
#include "ui/bars/balance_view.h"
#include "ui/start/bootstrap.h"
#include "world/club_widgets.h"

namespace pitchmoor {

using namespace Theme;

// Honours count ten points, goals and assists one each, and four points make a gem. With a
// multiplier of 1, 3 honours, 40 goals and 30 assists give 30 + 70 = 100 points, or 25 gems.
int GetRetirementReward(const CareerRecord& record) {
    constexpr int kPointsPerHonour = 10;
    constexpr int kPointsPerGem = 4;
    constexpr int kMostGems = 400;

    const Statistics total = record.GetLifetimeStatistics();
    const int multiplier = RoundHalfEven(Clamp01(total.GetTotalRating() / 10) * 0.5f + 1);
    // The sums are made in 64 bits so that large counts do not overflow an int.
    const std::int64_t honours = std::int64_t{record.GetTotalTrophies()} + record.GetTotalPersonalPrizes();
    const std::int64_t points = kPointsPerHonour * honours + total.GetGoals() + total.GetAssists();
    // Multiplying before the integer division loses less to truncation: 2 * 103 / 4 is 51, while 2
    // * (103 / 4) would be 50. The result ends up between 0 and 400.
    return Clamp(Saturate(multiplier * points / kPointsPerGem), 0, kMostGems);
}

RetirementView::RetirementView(Node& root) : Component(root) {
    Page(root, Term("retirement_title"),
         HeroCard(
             Row(Kit(_shirt, kHugeKit), Intro(Term("retirement_heading"), Term("retirement_hint")).Grow()).Gap(kGap)),
         Card(Row(Figure(Term("hub_games"), _matchesText), Figure(Term("hub_goals"), _goalsText),
                  Figure(Term("hub_assists"), _assistsText), Figure(Term("hub_rating"), _averageRatingText))),
         Card(Fact(Term("retirement_titles"), _titlesText), Fact(Term("retirement_cups"), _cupsText),
              Fact(Term("retirement_international"), _internationalTrophiesText),
              Fact(Term("retirement_prizes"), _personalPrizesText)),
         Card(Line(Label(Term("retirement_reward"), kStrong).Grow(), Label(_gemsEarnedText, kHeading).Named("reward"))),
         Footer(PrimaryButton("retire", Term("retirement_retire")).OnClick([this] { RetireButtonAction(); })));
}

void RetirementView::SetData(const ScreenData&) {
    const Player* player = GameManager::Instance->GetMyPlayer();
    if (!player) return;

    const CareerRecord& record = GameManager::Instance->GetRecord();
    const Statistics total = record.GetLifetimeStatistics();
    ShowShirt(*_shirt, RuntimeClubs::GetClubDefinitionById(player->GetCurrentClubID()), player->GetLastName(),
              player->GetShirtNumber());
    _matchesText->SetText(FormatCount(total.GetGamesPlayed()));
    _goalsText->SetText(FormatCount(total.GetGoals()));
    _assistsText->SetText(FormatCount(total.GetAssists()));
    _averageRatingText->SetText(FormatDecimal(total.GetAverageRating(), 1));
    _titlesText->SetText(FormatCount(record.GetTotalLeagueTitles()));
    _cupsText->SetText(FormatCount(record.GetTotalCupTitles()));
    _internationalTrophiesText->SetText(FormatCount(record.GetTotalInternationalTitles()));
    _personalPrizesText->SetText(FormatCount(record.GetTotalPersonalPrizes()));

    // Keeping the figure makes the button pay exactly what is on screen, instead of calculating it
    // anew.
    _gemsEarned = GetRetirementReward(record);
    _gemsEarnedText->SetText(FormatCount(_gemsEarned) + "  <sprite name=\"gem\">");
}

void RetirementView::RetireButtonAction() const {
    // When RetireCareer reports failure, the page stays open and nothing below happens.
    if (!RetireCareer(_gemsEarned)) return;
    // The lookups here include inactive nodes, since the balance bar or the bootstrap may be
    // switched off at this moment; if one is not found, its step is skipped.
    if (auto* currencies = Scene::Find<BalanceView>(Inactive::Include)) currencies->GemOn();
    SetMenuBarVisible(false);
    Navigation::Instance->OpenMenu(CanvasKey::Home);
    // The restart comes last, after the menu bar is hidden and Home is open, because the bootstrap
    // shows its loading screen and then opens a menu of its own.
    if (auto* startUp = Scene::Find<ScheduleGeneratorV2Bootstrap>(Inactive::Include)) startUp->BeginBootstrap();
}

}  // namespace pitchmoor
