#pragma once

#include <string>

#include "competitions/playable_fixture_context.h"
#include "shell/kit/kit_view.h"

namespace pitchmoor {

/// One side of a fixture row.
class MatchTeamObject {
public:
    Element BuildKit();
    Element BuildName(const TextStyle& style);

    void SetTeamDetails(const ClubDefinitionSO& club);
    /// For a side that is still open.
    void SetTeamDetails();

private:
    Text* _teamNameText = nullptr;
    KitView* _kit = nullptr;
};

/// One fixture: the two sides and the score, which is coloured when it concerns the user's club.
class MatchObject : public Component {
public:
    enum class Form { Bare, WithCaption };

    MatchObject(Node& node, Form form);

    void SetTeams(const PlayableFixtureContext& context);
    /// For a fixture whose clubs are still open.
    void SetTeams();
    static std::string GetCompetitionDetails(const PlayableFixtureContext& context);

private:
    void SetScore(const std::string& score, Color ground);

    MatchTeamObject _homeTeam;
    MatchTeamObject _awayTeam;
    Text* _scoreText = nullptr;
    /// Null in the bare form.
    Text* _competitionDetails = nullptr;
};

/// The goals by which a club won a played fixture, below 0 when it lost; 0 for a club that had no part in it.
int GetWinningMargin(const ScheduledFixtureState& fixture, int clubId);

}  // namespace pitchmoor
