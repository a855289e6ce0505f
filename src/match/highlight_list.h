#pragma once

#include <vector>

#include "career/match_events.h"
#include "engine/core/component.h"

namespace pitchmoor {

class PlayableFixtureContext;

/// How the user's moments of the latest match ended, in order, whether it was played or simulated.
class HighlightList : public Component, public IMatchOutcomeList {
public:
    using Component::Component;

    const std::vector<HighlightOutcome>& GetHighlights() const { return _highlightsInGame; }
    int Count(HighlightOutcome outcome) const;
    void ResetHighlights() { _highlightsInGame.clear(); }
    /// Appends it, and counts a goal or an assist in the career.
    void RegisterHighlightOutcome(HighlightOutcome outcome, const PlayableFixtureContext& context);

    bool GetSimmedMatch() const { return _simmedMatch; }
    void SetSimmedMatch(bool simmed) { _simmedMatch = simmed; }

private:
    void BeginSimulatedMatch() override;
    void AppendSimulatedOutcome(HighlightOutcome outcome) override { _highlightsInGame.push_back(outcome); }

    std::vector<HighlightOutcome> _highlightsInGame;
    bool _simmedMatch = false;
};

}  // namespace pitchmoor
