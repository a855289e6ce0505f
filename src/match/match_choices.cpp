/*
 * Turns the user's choice for a fixture into calls on the career singletons. Both simulated ways
 * settle his own fixture first and then the rest of its slot, while the played way only opens the
 * match screen. The simulated ways open the post-match screen before they advance the clock.
 */
#include "match/match_choices.h"

#include "career/announcements.h"
#include "career/game_manager.h"
#include "career/time_controller.h"
#include "competitions/schedule_generator_v2.h"
#include "engine/core/scene.h"
#include "match/highlight_list.h"
#include "services/attribution/attribution_manager.h"

namespace pitchmoor {
namespace {

void SimulateMatchday(const PlayableFixtureContext& context) {
    ScheduleGeneratorV2::Instance->SimulateFixture(context);
    ScheduleGeneratorV2::Instance->SimulateUnplayedFixturesForSlot(context.GetWeek(), context.GetSlot(), context);
}

}  // namespace

// The role follows from the planned starting minute alone: 0 or less makes him a starter, 30 a
// substitute, and `kFullTime` or later a reserve.
MatchRole GetMatchRole(const PlayableFixtureContext& context) {
    const int minute = GameManager::Instance->GetPlayingTime(context.UsesNationalTeams()).GetStartingMinute();
    if (minute <= 0) return MatchRole::Starter;
    return minute < PlayingTime::kFullTime ? MatchRole::Substitute : MatchRole::Reserve;
}

bool CanTakePart(const PlayableFixtureContext& context) {
    return GameManager::Instance->GetInjuryStatus() <= 0 && GetMatchRole(context) != MatchRole::Reserve;
}

void PlayMatch(const PlayableFixtureContext& context) {
    OpenScreen(CanvasKey::Match, context);
}

void SimulateMatchWithPlayer(const PlayableFixtureContext& context) {
    SimulateMatchday(context);
    GameManager::Instance->SimMatchWithPlayer(context);
    OpenScreen(CanvasKey::Postmatch, context);
    TimeController::Instance->CallOnAdvance(/*simAllGames=*/false);
}

void SimulateMatchWithoutPlayer(const PlayableFixtureContext& context) {
    SimulateMatchday(context);
    // He had no part in this match, so moments left from an earlier one must not be counted for it
    // in `MatchSummary::Of`.
    if (auto* highlights = Scene::Find<HighlightList>(Inactive::Include)) highlights->ResetHighlights();
    AttributionManager::TrackMatchSimmed(context.GetFixture().GetHomeGoals(), context.GetFixture().GetAwayGoals(),
                                         context.GetCompetitionName(), context.UsesNationalTeams());
    OpenScreen(CanvasKey::Postmatch, context);
    TimeController::Instance->CallOnAdvance(/*simAllGames=*/true);
}

}  // namespace pitchmoor
