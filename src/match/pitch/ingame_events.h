#pragma once

#include "career/match_events.h"

namespace pitchmoor {

enum class IngameSituation { OpenPlayLeft, OpenPlayRight, OpenPlayCenter, Penalty };

/// How a playable moment reports its outcome. One moment can raise several; whoever waits for it decides.
struct IngameEvents : MatchEvents {
    static inline Signal<HighlightOutcome> OnGoalkeeperSave;
    static inline Signal<HighlightOutcome> OnPossessionLost;

    static void InvokeOnGoalScored();
    /// A scorer of the user's own club thinks the better of him.
    static void InvokeOnAssist(int scorerPersonId);
    static void InvokeOnGoalkeeperSave() { OnGoalkeeperSave.Raise(HighlightOutcome::Save); }
    static void InvokeOnPossessionLost() { OnPossessionLost.Raise(HighlightOutcome::None); }
    static void InvokeOnFoul() { OnPossessionLost.Raise(HighlightOutcome::Foul); }
    static void InvokeOnGamePlayed(bool international);
};

}  // namespace pitchmoor
