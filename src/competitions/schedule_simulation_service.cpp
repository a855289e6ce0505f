/*
 * Turns the ratings of two sides into a score and hands it to the schedule engine. A side's rating
 * lead becomes an expected number of goals, which is then sampled. A knockout decider goes on
 * until it has a winner: a level single match through extra time and a toss, a linked leg through
 * the context. Ratings are cached by club id for the life of the service.
 */
#include "competitions/schedule_simulation_service.h"

#include <algorithm>
#include <cmath>

#include "competitions/result_override.h"
#include "competitions/runtime_clubs.h"
#include "competitions/schedule_generator_v2.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "world/club.h"
#include "world/reference/club_definition.h"

namespace pitchmoor {
namespace {

/// How many goals one side may expect in a period of play.
struct GoalModel {
    // The lead that is worth one goal: 9 points add 0.5 in normal time and about 0.32 in extra
    // time.
    float ratingLeadPerGoal;
    float evenGoals;
    float homeAdvantage;
    float worstLuck;
    float bestLuck;
    float fewest;
    float most;
};

constexpr GoalModel kNormalTime{18, 1.2f, 0.22f, -0.3f, 0.31f, 0.05f, 4.5f};
constexpr GoalModel kExtraTime{28, 0.32f, 0.06f, -0.12f, 0.13f, 0.01f, 1.25f};

// A home side with a lead of 9 in normal time gets 0.5 + 1.2 + 0.22 = 1.92, and luck moves that to
// between 1.62 and 2.23. An away side 36 behind starts from -0.8, which the clamp lifts to 0.05,
// so the sampler never gets a negative mean.
int Roll(const GoalModel& model, int ratingLead, bool atHome) {
    float expected = static_cast<float>(ratingLead) / model.ratingLeadPerGoal + model.evenGoals;
    if (atHome) expected += model.homeAdvantage;
    expected += Random::Range(model.worstLuck, model.bestLuck);
    return ScheduleSimulationService::SampleGoals(std::clamp(expected, model.fewest, model.most));
}

bool HomeWinsToss() {
    return Random::Value() < 0.5f;
}

// Falls back to the definition's own rating when the nation has no runtime team; a club without a
// nation is looked up as -1.
int ReadTeamRating(const ClubDefinitionSO& club, bool nationalTeam) {
    if (!nationalTeam || !RuntimeClubs::Instance) return GetRuntimeClubRating(club);
    const auto team =
        RuntimeClubs::Instance->GetCompatibilityNationalTeam(club.GetNation() ? club.GetNation()->GetNationId() : -1);
    return team ? team->GetRating() : club.GetRating();
}

}  // namespace

FixtureResult ScheduleSimulationService::SimulateFixtureResult(const PlayableFixtureContext& context) {
    const ScheduledFixtureState& fixture = context.GetFixture();
    if (!fixture.HasKnownParticipants()) return {};
    const int homeRating = GetRuntimeTeamRating(context.GetHomeClub(), context.UsesNationalTeams());
    const int awayRating = GetRuntimeTeamRating(context.GetAwayClub(), context.UsesNationalTeams());

    int homeGoals = RollGoals(homeRating, awayRating, /*atHome=*/true);
    int awayGoals = RollGoals(awayRating, homeRating, /*atHome=*/false);
    if (!context.IsKnockoutDecider()) return {homeGoals, awayGoals};

    if (!context.HasLinkedFixture() && homeGoals == awayGoals) {
        homeGoals += RollExtraTimeGoals(homeRating, awayRating, /*atHome=*/true);
        awayGoals += RollExtraTimeGoals(awayRating, homeRating, /*atHome=*/false);
        // The toss adds a goal, so a level 1-1 is recorded as 2-1 or 1-2 and the score itself
        // names the winner.
        if (homeGoals == awayGoals) ++(HomeWinsToss() ? homeGoals : awayGoals);
    }
    int winner = context.ResolveWinnerClubId(homeGoals, awayGoals);
    // When the context finds no winner, the toss names one and leaves the goals alone.
    if (winner < 0) winner = HomeWinsToss() ? fixture.GetHomeClubId() : fixture.GetAwayClubId();
    return {homeGoals, awayGoals, winner};
}

void ScheduleSimulationService::SimulateFixture(ScheduleGeneratorV2& engine, const PlayableFixtureContext& context) {
    auto [homeGoals, awayGoals, winnerClubId] = SimulateFixtureResult(context);
    if (auto* developer = Scene::Find<IResultOverride>(Inactive::Include)) {
        developer->TryApplyForcedResult(context, homeGoals, awayGoals, winnerClubId);
    }
    engine.SetFixtureResult(context, homeGoals, awayGoals, winnerClubId);
}

int ScheduleSimulationService::GetRuntimeTeamRating(const ClubDefinitionSO* club, bool nationalTeam) {
    if (!club) return kDefaultClubRating;
    // The id alone is the key, so the flag counts only on the first read.
    const auto [entry, isNew] = _ratingCache.try_emplace(club->GetClubId());
    if (isNew) entry->second = ReadTeamRating(*club, nationalTeam);
    return entry->second;
}

int ScheduleSimulationService::RollGoals(int attackRating, int defenceRating, bool atHome) {
    return Roll(kNormalTime, attackRating - defenceRating, atHome);
}

int ScheduleSimulationService::RollExtraTimeGoals(int attackRating, int defenceRating, bool atHome) {
    return Roll(kExtraTime, attackRating - defenceRating, atHome);
}

int ScheduleSimulationService::SampleGoals(float expectedGoals) {
    // One draw is compared with a running sum of Poisson chances. With 1.2 goals expected the sums
    // start 0.30, 0.66, 0.88, so a draw of 0.5 gives 1 goal; what lies beyond the last sum counts
    // as `kMaxGoals`.
    const float draw = Random::Value();
    float chance = std::exp(-expectedGoals);
    float cumulative = chance;
    for (int goals = 0; goals < kMaxGoals; ++goals) {
        if (draw < cumulative) return goals;
        chance = chance * expectedGoals / static_cast<float>(goals + 1);
        cumulative += chance;
    }
    return kMaxGoals;
}

}  // namespace pitchmoor
