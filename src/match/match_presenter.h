#pragma once

#include <optional>

#include "engine/math/color.h"
#include "match/pitch/ingame_events.h"

namespace pitchmoor {

class Club;
struct MatchScore;

/// The kinds of entry in the match feed.
enum class HighlightType {
    GameStart,
    Goal,
    HalfTime,
    GameOver,
    Substitution,
    ExtraTime,
    PlayerGoal,
    PlayerAssist,
    PlayerSubbedOff,
    Penalties,
    PenaltyGoal,
    PenaltyMiss,
};

/// One line of the match feed.
struct FeedEntry {
    HighlightType type;
    int minute;
    /// Null for what concerns neither side.
    const Club* club = nullptr;
    /// In place of the club's primary colour.
    std::optional<Color> color{};
};

/// What a `MatchEngine` shows its match on.
class IMatchPresenter {
public:
    // The minute clock
    virtual void SetTimer(int minute) = 0;
    virtual void UpdateScore(const MatchScore& score) = 0;
    virtual void UpdatePenaltyScoreText(const MatchScore& score) = 0;
    virtual void SetPlayerPlayingText(bool isPlaying) = 0;
    virtual void CreateHighlight(const FeedEntry& entry, const MatchScore& score) = 0;

    // The pitch. A moment that was set up must end in `MatchEngine::SetHighlightOutcome`.
    virtual void SwitchScreen(bool toIngame) = 0;
    /// These two are false when the moment cannot be set up.
    virtual bool GenerateHighlight(int teammates, int opponents, std::optional<IngameSituation> situation) = 0;
    virtual bool SetupPenaltyHighlight() = 0;
    /// The moment is a penalty that the user has not yet struck. However long he aims, it waits for him.
    virtual bool IsAimingPenalty() const = 0;
    virtual void ShowOutcome(HighlightOutcome outcome, float seconds) = 0;

protected:
    ~IMatchPresenter() = default;
};

/// The away side's primary colour, or its secondary one when that is the home side's too.
template <class Team>
Color GetAwayColor(const Team& home, const Team& away) {
    return away.GetPrimaryColor() == home.GetPrimaryColor() ? away.GetSecondaryColor() : away.GetPrimaryColor();
}

}  // namespace pitchmoor
