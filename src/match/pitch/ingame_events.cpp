/*
 * Each outcome raises its signal first and logs to analytics last; an assist also improves a
 * relationship in between.
 */
#include "match/pitch/ingame_events.h"

#include "career/game_manager.h"
#include "services/analytics.h"
#include "world/people/person_database.h"

namespace pitchmoor {

void IngameEvents::InvokeOnGoalScored() {
    OnGoalScored.Raise(HighlightOutcome::Goal);
    Analytics::LogEvent("goal_scored");
}

void IngameEvents::InvokeOnAssist(int scorerPersonId) {
    constexpr int kGratitude = 5;
    OnAssistGiven.Raise(HighlightOutcome::Assist);
    for (const auto& teammate :
         PersonDatabase::Instance->GetTeammatesFromClub(GameManager::Instance->GetMyPlayer()->GetCurrentClubID())) {
        // An id that belongs to nobody returned for the user's current club matches no one, so the
        // assist is still raised and logged but no relationship changes.
        if (teammate->GetPersonID() == scorerPersonId) teammate->ImproveRelationship(kGratitude);
    }
    Analytics::LogEvent("assist_given");
}

void IngameEvents::InvokeOnGamePlayed(bool international) {
    OnGamePlayed.Raise(international);
    Analytics::LogEvent("game_played");
}

}  // namespace pitchmoor
