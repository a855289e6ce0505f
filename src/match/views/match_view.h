#pragma once

#include <memory>

#include "engine/core/component.h"
#include "match/match_engine.h"
#include "shell/settable.h"

namespace pitchmoor {

class Element;
class HighlightOutcomeNotification;
class IngameScoreboard;
class MatchFeed;
class MatchHeader;
class Text;

/// The screen of a played match. It covers the whole canvas, and shows either the clock and the feed or the pitch.
class MatchView : public Component, public ISettable, private IMatchPresenter {
public:
    MatchView(Node& root, HighlightList& highlights, const MatchEngine::Settings& settings = {});

    /// Takes the `PlayableFixtureContext` to be played.
    void SetData(const ScreenData& data) override;
    void StartMatch();
    /// Pauses or resumes.
    void PauseMatch() { SetPaused(!_isPaused); }

    /// Where the pitch is mounted. It is active during a moment, under the scoreboard and the banner.
    Node& GetPitchSlot() const { return *_pitchSlot; }

private:
    Element BuildOutgameView();
    Element BuildIngameView();
    Element BuildPauseCover();
    Element BuildButtons();

    void OnCreate() override;
    void OnDisable() override;
    void SetHighlightOutcome(HighlightOutcome outcome);
    void SetPaused(bool paused);
    void ToggleMute();
    void FillScoreboard();
    static void ToggleUI(bool status);

    void SetTimer(int minute) override;
    void UpdateScore(const MatchScore& score) override;
    void UpdatePenaltyScoreText(const MatchScore& score) override;
    void SetPlayerPlayingText(bool isPlaying) override;
    void CreateHighlight(const FeedEntry& entry, const MatchScore& score) override;
    void SwitchScreen(bool toIngame) override;
    bool GenerateHighlight(int teammates, int opponents, std::optional<IngameSituation> situation) override;
    bool SetupPenaltyHighlight() override;
    bool IsAimingPenalty() const override;
    void ShowOutcome(HighlightOutcome outcome, float seconds) override;

    HighlightList& _highlights;
    MatchEngine::Settings _settings;
    /// Null until a fixture whose teams can be built has arrived.
    std::unique_ptr<MatchEngine> _engine;
    bool _isPaused = false;

    Node* _outgameView = nullptr;
    Text* _competitionText = nullptr;
    MatchHeader* _header = nullptr;
    MatchFeed* _feed = nullptr;
    Node* _startMatchButton = nullptr;
    Node* _unavailableNote = nullptr;
    Node* _ingameView = nullptr;
    Node* _pitchSlot = nullptr;
    IngameScoreboard* _scoreboard = nullptr;
    HighlightOutcomeNotification* _banner = nullptr;
    Node* _pauseCover = nullptr;
    Text* _pauseIcon = nullptr;
    Text* _muteIcon = nullptr;
};

}  // namespace pitchmoor
