#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/math/color.h"

namespace pitchmoor {

class BadgeView;
class Image;
class PlayableFixtureContext;
class TeamBanner;
class Text;
class Widget;
struct MatchScore;

/// The top of the match screen between moments: the teams, the score, the clock and how the user is doing.
class MatchHeader : public Component {
public:
    explicit MatchHeader(Node& node);

    /// As before kick-off.
    void Reset(const PlayableFixtureContext& context);
    void SetTimer(int minute);
    void UpdateScore(const MatchScore& score);
    void UpdatePenaltyScoreText(const MatchScore& score);
    void SetPlayerPlayingText(bool isPlaying);
    /// It shows once he has been on the pitch.
    void SetLiveRating(float rating);

private:
    void SetStatus(std::string_view term, Color color);
    void SetSecondLine(const std::string& text);

    TeamBanner* _hometeam = nullptr;
    TeamBanner* _awayteam = nullptr;
    Text* _scoreText = nullptr;
    Text* _aggregateScoreText = nullptr;
    Text* _timerText = nullptr;
    Image* _progress = nullptr;
    Text* _playerPlaying = nullptr;
    Widget* _playerPlayingImage = nullptr;
    BadgeView* _liveRating = nullptr;
    bool _isSecondLeg = false;
};

}  // namespace pitchmoor
