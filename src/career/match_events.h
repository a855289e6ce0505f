#pragma once

#include "engine/core/signal.h"

namespace pitchmoor {

/// How a playable moment ended.
enum class HighlightOutcome { None, Goal, Save, Assist, Foul };

/// The events of a played match that the career hears. `IngameEvents` derives from this and raises them.
struct MatchEvents {
    static inline Signal<bool /*international*/> OnGamePlayed;
    static inline Signal<HighlightOutcome> OnGoalScored;
    static inline Signal<HighlightOutcome> OnAssistGiven;
};

/// The match's list of the user's moments, which a simulation with the player fills in place of the pitch.
class IMatchOutcomeList {
public:
    /// Empties the list and marks the match as simulated.
    virtual void BeginSimulatedMatch() = 0;
    /// Only appends: the career has counted the goal or assist itself.
    virtual void AppendSimulatedOutcome(HighlightOutcome outcome) = 0;

protected:
    ~IMatchOutcomeList() = default;
};

}  // namespace pitchmoor
