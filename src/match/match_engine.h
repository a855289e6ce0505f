#pragma once

#include <memory>
#include <optional>
#include <queue>

#include "competitions/playable_fixture_context.h"
#include "engine/core/routine.h"
#include "match/match_presenter.h"
#include "match/match_score.h"

namespace pitchmoor {

class HighlightList;
class PlayingTime;

/// One played match of the user's team: the minutes, his moments, extra time and the shoot-out, and the handing of the
/// result to the schedule and the career.
class MatchEngine {
public:
    struct Settings {
        /// Seconds of game time for each minute.
        float _matchSpeed = 0.2f;
        /// Below this live rating, and from this minute on, he is taken off with this chance a minute.
        float _badGameSubstitutionThreshold = 5;
        int _badGameSubstitutionCheckStartMinute = 60;
        float _badGameSubstitutionChance = 0.2f;
    };

    /// Null when one of the two teams cannot be built.
    static std::unique_ptr<MatchEngine> Create(const PlayableFixtureContext& context, IMatchPresenter& presenter,
                                               HighlightList& highlights, const Settings& settings);

    /// From kick-off until the post-match screen has opened. Run it once.
    Routine GameStart();
    /// Ends the moment on the pitch. Of several in one frame the last counts.
    void SetHighlightOutcome(HighlightOutcome outcome) { _highlightOutcome = outcome; }

    const PlayableFixtureContext& GetContext() const { return _context; }
    const Club& GetTeam(Side side) const { return side == Side::Home ? *_homeTeam : *_awayTeam; }
    const MatchScore& GetScore() const { return _score; }
    int GetMinute() const { return _time; }

private:
    static constexpr int kExtraTimeMinutes = 30;

    struct FirstMatchChance {
        int Minute;
        IngameSituation Situation;
    };

    MatchEngine(const PlayableFixtureContext& context, IMatchPresenter& presenter, HighlightList& highlights,
                const Settings& settings);

    // Kick-off and hand-over (match_engine.cpp)
    void KickOff();
    void BuildFirstMatchChanceSchedule();
    bool NeedsKnockoutResolution() const { return _extraTimePossible && _score.IsTieLevel(); }
    void RecordResult();
    int ResolveWinnerClubId() const;
    void RecordPerformance();
    PlayingTime& GetPlayingTime() const;
    Side GetUsersSide() const;
    void Report(const FeedEntry& entry) { _presenter.CreateHighlight(entry, _score); }

    // The minutes (match_engine_minutes.cpp)
    Routine MinuteAction(int minutes);
    bool TryGenerateFirstMatchHighlight(bool lastOfBlock);
    bool TryGenerateRandomHighlight(bool firstOrLastOfBlock);
    bool GenerateHighlight(std::optional<IngameSituation> situation);
    Routine AwaitOutcome();
    Routine ResolveHighlight();
    void RegisterHighlightOutcome(HighlightOutcome outcome);
    void ScoreGoal(Side side, HighlightType type);
    void UpdatePlayerPlayingState();
    bool ShouldSubPlayerOffForBadGame() const;
    void SubPlayerOff();

    // The shoot-out (match_engine_shootout.cpp)
    Routine PlayPenaltyShootout();
    Routine TakePenalty(Side side);
    bool ShouldUserTakePenalty(Side side) const;
    bool SetUpUserPenalty();
    Routine TakeUserPenalty(Side side);
    Routine TakeAiPenalty(Side side);
    void RegisterPenalty(Side side, HighlightOutcome outcome);
    void FinalizePenaltyShootout();
    void ForcePenaltyFallbackWinner();

    const PlayableFixtureContext _context;
    IMatchPresenter& _presenter;
    HighlightList& _highlights;
    const Settings _settings;
    const std::shared_ptr<const Club> _homeTeam;
    const std::shared_ptr<const Club> _awayTeam;
    const std::shared_ptr<const Club> _playingTeam;
    const bool _extraTimePossible;

    MatchScore _score;
    int _time = 0;
    bool _isFirstPlayedMatch = false;
    std::queue<FirstMatchChance> _firstMatchChances;
    bool _highlightGenerated = false;
    /// Empty until the moment on the pitch has ended.
    std::optional<HighlightOutcome> _highlightOutcome;
    bool _playerIsCurrentlyPlaying = false;
    bool _playerForcedOff = false;
    /// Which of his side's kicks is his, from 1.
    int _userPenaltyTurn = 0;
    int _userTeamPenaltyTurnsTaken = 0;
};

}  // namespace pitchmoor
