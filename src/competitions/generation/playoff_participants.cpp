/*
 * Collects the clubs that qualify for a play-off from the final tables of its feeding leagues and
 * puts them in seeding order. It also reports the latest week in which one of those leagues
 * played.
 */
#include "competitions/generation/playoff_participants.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "competitions/league_outcomes.h"
#include "competitions/season_rosters.h"
#include "competitions/standings.h"
#include "world/reference/tournament_definition.h"

namespace pitchmoor {

std::optional<PlayoffParticipants> TryGetDeferredPlayoffParticipants(const TournamentDatabaseSO& database,
                                                                     const SeasonScheduleState& seasonSchedule,
                                                                     const TournamentDefinitionSO& playoff,
                                                                     const LeagueList& feeders) {
    int latestSourceWeek = -1;
    std::vector<LeaguePositionOutcomeAssignment> entries;
    for (const auto* league : feeders) {
        const auto table = ScheduleStandingsService::TryGetFinalLeagueStandings(seasonSchedule, database, *league);
        // One unfinished league is enough to give up, because its clubs could still change the
        // field and the seeding.
        if (!table) return std::nullopt;
        // Every feeder counts here, even one whose table sends no club to this play-off.
        latestSourceWeek = std::max(latestSourceWeek, table->lastWeek);
        for (const auto& outcome : LeagueOutcomeService::EvaluateLeagueOutcomes(*league, table->standings)) {
            if (outcome.Rule->IsPlayoffEntryRule() && outcome.Rule->TargetsTournament(&playoff))
                entries.push_back(outcome);
        }
    }
    if (entries.empty()) return std::nullopt;

    std::ranges::stable_sort(entries, {}, [](const LeaguePositionOutcomeAssignment& entry) {
        // A seed of 0 or less means unseeded and sorts last. Seed 1 from tier 2 therefore comes
        // before an unseeded champion of tier 1, and tier and position decide only between equal
        // seeds.
        const int seed = entry.PlayoffSeed > 0 ? entry.PlayoffSeed : std::numeric_limits<int>::max();
        return std::tuple(seed, entry.SourceLeague->GetLeagueTier(), entry.FinalPosition);
    });
    ClubList clubs;
    for (const auto& entry : entries) clubs.push_back(entry.Club);
    return PlayoffParticipants{DistinctClubs(clubs), latestSourceWeek};
}

}  // namespace pitchmoor
