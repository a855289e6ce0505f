#pragma once

#include <optional>
#include <vector>

#include "engine/core/node.h"
#include "engine/math/color.h"
#include "match/moment_stage.h"
#include "match/pitch/dribbling_mode_toggle.h"
#include "match/pitch/ingame_events.h"

namespace pitchmoor {

class Ball;
class Club;
class GoalkeeperBehaviour;
class Goal;
class NewPlayerController;
class PlayableFixtureContext;
class Player;
class Tutorial;

/// Sets up a playable moment on a pitch that has just been shown. The moment then runs by itself until one of the
/// `IngameEvents` is raised.
class HighlightGenerator : public Component, public IMomentStage {
public:
    /// What stands on the pitch.
    struct Cast {
        Goal& goal;
        Ball& ball;
        NewPlayerController& player;
        GoalkeeperBehaviour& goalkeeper;
        std::vector<Node*> teammates;
        std::vector<Node*> opponents;
        /// Points the user out during the tutorial.
        Node& playerIndicator;
        Tutorial& tutorial;
    };

    HighlightGenerator(Node& node, Cast cast) : Component(node), _cast(std::move(cast)) {}

    void ChangePitchPattern() override;
    bool IsAimingPenalty() const override;
    /// Until the tutorial has been read, every moment is the user alone in the middle.
    bool GenerateHighlight(const PlayableFixtureContext& fixtureContext, int numTeammates, int numOpponents,
                           const Club& home, const Club& away, std::optional<IngameSituation> forcedSituation) override;
    /// One kick of a shoot-out.
    bool SetupPenaltyHighlight(const PlayableFixtureContext& fixtureContext, const Club& home,
                               const Club& away) override;

    // The same without a fixture, for developers and tools
    void GenerateHighlight(bool international, int numTeammates, int numOpponents, const Club& home, const Club& away,
                           std::optional<IngameSituation> forcedSituation = {});
    void SetupPenaltyHighlight(bool international, const Club& home, const Club& away);
    void DebugHighlights();

    /// For the older controller.
    DribblingMode GetDribblingMode() const { return _currentDribblingMode; }
    static IngameSituation GetRandomSituation();

private:
    struct Sides {
        bool international;
        const Club& own;
        const Club& opposing;
        Color ownColor;
        Color opposingColor;
    };

    static Sides TakeSides(bool international, bool atHome, const Club& home, const Club& away);

    void OnCreate() override;
    void BuildMoment(const Sides& sides, int numTeammates, int numOpponents,
                     std::optional<IngameSituation> forcedSituation);
    void BuildPenalty(const Sides& sides);
    /// Everything but the figures.
    void SetScene(IngameSituation situation, Color ownColor);

    // The steps of a set-up
    /// Every moment is played in advanced dribbling, whatever its situation.
    void ApplyDribblingMode(IngameSituation situation);
    void ResetScenePositions(IngameSituation situation);
    void SetPlayerAndBallStartingPosition(IngameSituation situation);
    void ConfigurePlayerUI();
    void ShowTutorial();
    void ConfigureMatchRules(IngameSituation situation);
    void ApplyPlayerAppearance(Color color);
    void SetupActivePlayers(int numTeammates, int numOpponents, const std::vector<Player*>& teammatePlayers,
                            const Sides& sides);
    /// What follows the figures and the ball does so only from the next frame on, after the first has been drawn.
    void PlaceLabelsAndShadow();

    Cast _cast;
    DribblingMode _currentDribblingMode = DribblingMode::Standard;
};

}  // namespace pitchmoor
