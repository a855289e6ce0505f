#pragma once

#include <vector>

#include "career/match_events.h"
#include "engine/core/component.h"

namespace pitchmoor {

class PlayableFixtureContext;

/// How the user's moments of the latest match ended, in order, whether it was played or simulated, and how many goal
/// and assist bonuses the match paid.
class HighlightList : public Component, public IMatchOutcomeList {
public:
    using Component::Component;

    const std::vector<HighlightOutcome>& GetHighlights() const { return _highlightsInGame; }
    int Count(HighlightOutcome outcome) const;
    void ResetHighlights();

    /// Bonuses are paid as the events are raised, which a shoot-out kick does too though it is no outcome of the list,
    /// and a simulation does not.
    int GetGoalBonusesPaid() const { return _goalBonusesPaid; }
    int GetAssistBonusesPaid() const { return _assistBonusesPaid; }
    /// Appends it, and counts a goal or an assist in the career.
    void RegisterHighlightOutcome(HighlightOutcome outcome, const PlayableFixtureContext& context);

    bool GetSimmedMatch() const { return _simmedMatch; }
    void SetSimmedMatch(bool simmed) { _simmedMatch = simmed; }

private:
    void OnCreate() override;
    void BeginSimulatedMatch() override;
    void AppendSimulatedOutcome(HighlightOutcome outcome) override { _highlightsInGame.push_back(outcome); }

    std::vector<HighlightOutcome> _highlightsInGame;
    bool _simmedMatch = false;
    int _goalBonusesPaid = 0;
    int _assistBonusesPaid = 0;
};

}  // namespace pitchmoor
