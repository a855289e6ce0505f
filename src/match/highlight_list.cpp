/*
 * Records how the moments of a match ended, passes goals and assists of played ones on to the
 * career, and counts bonuses separately by listening to match events.
 */
#include "match/highlight_list.h"

#include <algorithm>

#include "career/game_manager.h"

namespace pitchmoor {

void HighlightList::OnCreate() {
    Listen(MatchEvents::OnGoalScored, [this] { ++_goalBonusesPaid; });
    Listen(MatchEvents::OnAssistGiven, [this] { ++_assistBonusesPaid; });
}

// Leaves the simulated flag as it is; a caller that needs it changed must set it.
void HighlightList::ResetHighlights() {
    _highlightsInGame.clear();
    _goalBonusesPaid = 0;
    _assistBonusesPaid = 0;
}

int HighlightList::Count(HighlightOutcome outcome) const {
    return static_cast<int>(std::ranges::count(_highlightsInGame, outcome));
}

// Simulated outcomes are appended without coming through here, so they add nothing to the career
// from this class.
void HighlightList::RegisterHighlightOutcome(HighlightOutcome outcome, const PlayableFixtureContext& context) {
    _highlightsInGame.push_back(outcome);
    if (outcome == HighlightOutcome::Goal) GameManager::Instance->AddGoal(&context);
    if (outcome == HighlightOutcome::Assist) GameManager::Instance->AddAssist(&context);
}

void HighlightList::BeginSimulatedMatch() {
    ResetHighlights();
    SetSimmedMatch(true);
}

}  // namespace pitchmoor
