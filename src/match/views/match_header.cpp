/*
 * Shows the teams, score, clock and user's status at the top of the match screen. `Reset` has to
 * come first for each fixture, since it stores whether this is a second leg, which later decides
 * what `UpdateScore` writes. The aggregate and the penalty score share one second line.
 */
#include "match/views/match_header.h"

#include <fmt/core.h>

#include "career/game_manager.h"
#include "competitions/playable_fixture_context.h"
#include "engine/text/localization.h"
#include "match/match_rating.h"
#include "match/match_score.h"
#include "match/views/ingame_scoreboard.h"
#include "match/views/team_banner.h"
#include "shell/colors.h"
#include "shell/kit/gauges.h"

namespace pitchmoor {

using namespace Theme;

namespace {

constexpr float kClockWidth = 150;
constexpr float kStatusDotSize = 32;
constexpr int kEndOfExtraTime = 120;

}  // namespace

MatchHeader::MatchHeader(Node& node) : Component(node) {
    Mount(node, List(HeroCard(ScoreLine(_hometeam, _scoreText, _awayteam),
                              Label(_aggregateScoreText, kHeading.In(kGold).Centered()).Named("aggregate"),
                              Line(Label(_timerText, kStrong.In(kAccent).OneLine()).Named("clock").Width(kClockWidth),
                                   Bar(_progress).Grow())),
                     Card(Line(Stack().Size(kStatusDotSize).Radius(kRound).Ref(_playerPlayingImage),
                               Label(_playerPlaying, kStrong.Lines(2)).Grow(), MatchRatingBadge(_liveRating))
                              .MinHeight(kTouchSize))
                         .Padding({kCardPadding, kSmallGap})));
}

void MatchHeader::Reset(const PlayableFixtureContext& context) {
    const ClubDefinitionSO* home = context.GetHomeClub();
    const ClubDefinitionSO* away = context.GetAwayClub();
    _hometeam->Show(home);
    _awayteam->Show(away);
    // Follows `Show`, so that the kit chosen with both clubs at hand has the last word.
    if (home && away) ShowAwayKit(_awayteam->GetKit(), *home, *away);

    _isSecondLeg = context.IsSecondLeg();
    SetTimer(0);
    _scoreText->SetText("0 - 0");
    // On a second leg the line is shown while still empty; its text comes with the first
    // `UpdateScore`.
    _aggregateScoreText->SetText({});
    _aggregateScoreText->SetShown(_isSecondLeg);
    SetStatus("match_warmingup", Colors::NeutralEffectColor);
    SetLiveRating(GetLiveGameRating({}));
    _liveRating->SetShown(false);
}

void MatchHeader::SetTimer(int minute) {
    // Up to and including full time the bar is measured against full time, and after that against
    // 120 minutes. It therefore drops back as extra time begins: minute 105 gives 105 / 120 =
    // 0.875.
    const int lastMinute = minute > PlayingTime::kFullTime ? kEndOfExtraTime : PlayingTime::kFullTime;
    _timerText->SetText(FormatMatchClock(minute));
    _progress->fillAmount = static_cast<float>(minute) / static_cast<float>(lastMinute);
}

void MatchHeader::UpdateScore(const MatchScore& score) {
    _scoreText->SetText(fmt::format("{} - {}", score.home.goals, score.away.goals));
    // Penalties take precedence, so a second leg won on penalties shows these instead of the
    // aggregate. In other matches the second line is left alone.
    if (score.wonOnPenalties) {
        UpdatePenaltyScoreText(score);
    } else if (_isSecondLeg) {
        SetSecondLine(fmt::format("({} - {})", score.home.aggregate, score.away.aggregate));
    }
}

void MatchHeader::UpdatePenaltyScoreText(const MatchScore& score) {
    SetSecondLine(Localization::Translate("match_penalty_score", {{"HOME", std::to_string(score.home.penaltyGoals)},
                                                                  {"AWAY", std::to_string(score.away.penaltyGoals)}}));
}

void MatchHeader::SetPlayerPlayingText(bool isPlaying) {
    // Returns before the rating is touched: a user who has come off keeps his badge, and one who
    // has not yet been on still has none.
    if (!isPlaying) return SetStatus("match_onthebench", Colors::NeutralEffectColor);
    SetStatus("match_onthepitch", Colors::PositiveEffectColor);
    _liveRating->SetShown(true);
}

void MatchHeader::SetLiveRating(float rating) {
    _liveRating->SetMatchRating(rating);
}

void MatchHeader::SetStatus(std::string_view term, Color color) {
    _playerPlaying->SetPlainText(
        Localization::Translate(term, {{"LASTNAME", GameManager::Instance->GetMyPlayer()->GetLastName()}}));
    _playerPlayingImage->background = color;
}

void MatchHeader::SetSecondLine(const std::string& text) {
    _aggregateScoreText->SetText(text);
    // `Reset` hides the line outside second legs, yet a penalty score may need it in a single
    // match.
    _aggregateScoreText->SetShown(true);
}

}  // namespace pitchmoor
