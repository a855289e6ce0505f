/*
 * Fills the summary page of a finished match and offers to pay the user again for a rewarded
 * advert. `SetData` derives a `MatchSummary` from the fixture and spreads it over performance, pay
 * and the featured post. `ShowPay` keeps the total in `_salaryToDouble`, which `PayAgain` adds to
 * the balance when the reward comes in. `_isDoubled` outlives calls that bring no fixture, so
 * reopening the page does not renew a claimed offer.
 */
#include "match/views/post_match_view.h"

#include "career/game_manager.h"
#include "career/save/save_manager.h"
#include "competitions/playable_fixture_context.h"
#include "economy/adverts/admob_ad_manager.h"
#include "engine/core/log.h"
#include "engine/text/formats.h"
#include "engine/text/localization.h"
#include "match/match_summary.h"
#include "match/views/team_banner.h"
#include "progression/chat/featured_tweet.h"
#include "shell/kit.h"
#include "shell/navigation.h"

namespace pitchmoor {

using namespace Theme;

namespace {

constexpr const char* kAdvertPlacement = "post_match_salary_doubler";

}  // namespace

PostMatchView::PostMatchView(Node& root) : Component(root) {
    Page(root, Term("postmatch_title"),
         HeroCard(Label(_competitionText, kLabel.Centered().OneLine()), ScoreLine(_hometeam, _scoreText, _awayteam)),
         BuildPerformance(), Embed<FeaturedTweet>().Hidden().Ref(_post), BuildPay(),
         Footer(PrimaryButton("continue", Term("Continue"), "arrow_forward").OnClick([] {
             Navigation::Instance->OpenMenu(CanvasKey::PlayerMenu);
         })));
}

Element PostMatchView::BuildPerformance() {
    return Card(
        Line(MatchRatingBadge(_rating),
             Lines(Label(Term("postmatch_rating"), kStrong.OneLine()), Label(_minutesPlayedText, kSmall.OneLine()))
                 .Grow(1.6f),
             Figure(Term("postmatch_goals"), _goalsText), Figure(Term("postmatch_assists"), _assistsText)));
}

// The total appears twice: in the total line, and under the offer as the amount it would add.
Element PostMatchView::BuildPay() {
    return Card(Fact(Term("postmatch_salary"), _salaryText), Fact(Term("postmatch_goal_bonus"), _goalBonusText),
                Fact(Term("postmatch_assist_bonus"), _assistBonusText), Divider(),
                Line(Label(Term("postmatch_total"), kHeading).Grow(), Label(_totalText, kHeading.In(kAccent))),
                // The amount below, so that the offer has the row's width to itself.
                ListRow("double_pay", Icon("smart_display", kGold),
                        Lines(Label(Term("postmatch_double"), kStrong.Lines(2)),
                              Label(_totalBonusText, kStrong.In(kGold).OneLine()))
                            .Grow())
                    .Fill(kRaised)
                    .Radius(kSmallCorner)
                    .OnClick([this] { ShowRewardedAdForDoubleMatchRewards(); })
                    .Ref(_doubleMatchRewardsBonus))
        .Gap(kSmallGap);
}

void PostMatchView::SetData(const ScreenData& data) {
    const auto* context = std::any_cast<PlayableFixtureContext>(&data);
    // Only a new fixture makes the offer good again.
    if (context) _isDoubled = false;
    // Done before the early return, so that reopening the page also frees a row that was disabled
    // for an advert which brought no reward.
    _doubleMatchRewardsBonus->SetInteractable(!_isDoubled);
    if (!context) return;

    _competitionText->SetPlainText(context->GetLocalCompetitionName());
    _hometeam->Show(context->GetHomeClub());
    _awayteam->Show(context->GetAwayClub());
    // Read from the fixture, which must hold its result by now.
    _scoreText->SetText(
        fmt::format("{} - {}", context->GetFixture().GetHomeGoals(), context->GetFixture().GetAwayGoals()));

    const MatchSummary summary = MatchSummary::Of(*context);
    ShowPerformance(summary);
    ShowPay(summary);
    // Without a rating there is no post, and one left from an earlier match has to go.
    if (summary.rating) {
        _post->GenerateTweet(FeaturedMatch::Of(*context), summary.goals, summary.assists, *summary.rating);
    } else {
        _post->Hide();
    }
}

void PostMatchView::ShowPerformance(const MatchSummary& summary) {
    _minutesPlayedText->SetText(Localization::Translate("match_minutes_played", {Counted("MINUTES", summary.minutes)}));
    _goalsText->SetText(std::to_string(summary.goals));
    _assistsText->SetText(std::to_string(summary.assists));
    // A dash on a plain ground stands in for a missing rating.
    summary.rating ? _rating->SetMatchRating(*summary.rating) : _rating->SetValue("-", kRaised);
}

void PostMatchView::ShowPay(const MatchSummary& summary) {
    _salaryText->SetText(FormatMoney(summary.salary));
    // Uses the number of goals paid for, which the summary keeps apart from the goals scored. Two
    // of them read as "2 x" and the bonus for one.
    _goalBonusText->SetText(fmt::format("{} x {}", summary.goalsPaid, FormatMoney(summary.goalBonus)));
    _assistBonusText->SetText(fmt::format("{} x {}", summary.assistsPaid, FormatMoney(summary.assistBonus)));
    // Kept in a member because the reward arrives after the summary is gone.
    _salaryToDouble = summary.GetTotalPay();
    _totalText->SetText(FormatMoney(_salaryToDouble));
    // Also replaces the claimed label that `PayAgain` leaves in this text.
    _totalBonusText->SetText(FormatMoney(_salaryToDouble));
    // A match that paid nothing has nothing to double.
    _doubleMatchRewardsBonus->SetShown(_salaryToDouble > 0);
}

void PostMatchView::ShowRewardedAdForDoubleMatchRewards() {
    AdmobAdManager* adverts = AdmobAdManager::Instance;
    if (!adverts) return Log::Error("Cannot show salary doubler rewarded ad because AdmobAdManager is missing.");

    if (adverts->IsRewardedReady()) {
        // Disabled before the advert opens, so that a second tap cannot ask for another. It stays
        // so after the reward.
        _doubleMatchRewardsBonus->SetInteractable(false);
        // The money is added in the callback and not here, so an advert without a reward pays
        // nothing.
        adverts->ShowRewardedAd(Guard([this] { PayAgain(); }), kAdvertPlacement);
    } else {
        Log::Info("Cannot show salary doubler rewarded ad because it is not ready.");
        // The row stays enabled, and a later tap may find the advert loaded.
        adverts->LoadRewardedAd();
    }
}

void PostMatchView::PayAgain() {
    // `SetData` reads this to keep the row disabled when the page is opened again.
    _isDoubled = true;
    // Adds the whole total once more: a pay of 500 brings another 500.
    GameManager::Instance->GetBalance().AddToBalance(BalanceType::Money, _salaryToDouble);
    _totalBonusText->SetText(Term("objective_claimed_label"));
    // The match was saved as its summary opened, and the next save may be a match away.
    SaveManager::Instance->SaveData(/*showNotification=*/false);
}

}  // namespace pitchmoor
