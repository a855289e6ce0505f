#pragma once

#include "engine/core/component.h"
#include "shell/settable.h"

namespace pitchmoor {

class BadgeView;
class Button;
class Element;
class FeaturedTweet;
class TeamBanner;
class Text;
struct MatchSummary;

/// Closes each of the user's fixtures: the score, his part in it, and his pay, which an advert doubles.
class PostMatchView : public Component, public ISettable {
public:
    explicit PostMatchView(Node& root);

    /// Takes the `PlayableFixtureContext` of the match that has just ended.
    void SetData(const ScreenData& data) override;
    void ShowRewardedAdForDoubleMatchRewards();

private:
    Element BuildPerformance();
    Element BuildPay();
    void ShowPerformance(const MatchSummary& summary);
    void ShowPay(const MatchSummary& summary);
    void PayAgain();

    TeamBanner* _hometeam = nullptr;
    TeamBanner* _awayteam = nullptr;
    Text* _competitionText = nullptr;
    Text* _scoreText = nullptr;
    Text* _minutesPlayedText = nullptr;
    Text* _goalsText = nullptr;
    Text* _assistsText = nullptr;
    BadgeView* _rating = nullptr;
    FeaturedTweet* _post = nullptr;
    Text* _salaryText = nullptr;
    Text* _goalBonusText = nullptr;
    Text* _assistBonusText = nullptr;
    Text* _totalText = nullptr;
    Text* _totalBonusText = nullptr;
    Button* _doubleMatchRewardsBonus = nullptr;

    int _salaryToDouble = 0;
    bool _isDoubled = false;
};

}  // namespace pitchmoor
