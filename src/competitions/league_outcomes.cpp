/*
 * Expands each position rule into one assignment per club it covers, so a position under two rules
 * appears twice.
 */
#include "competitions/league_outcomes.h"

#include <algorithm>

#include "world/reference/tournament_definition.h"

namespace pitchmoor {

std::vector<LeaguePositionOutcomeAssignment> LeagueOutcomeService::EvaluateLeagueOutcomes(
    const LeagueTournamentDefinitionSO& league, const ClubList& standings) {
    std::vector<LeaguePositionOutcomeAssignment> assignments;
    for (const LeaguePositionRule& rule : league.GetPositionRules()) {
        // The range is clipped to the table: a rule for 18 to 20 gives only position 18 among 18
        // clubs.
        const int last = std::min(rule.GetEndPosition(), static_cast<int>(standings.size()));
        for (int position = std::max(rule.GetStartPosition(), 1); position <= last; ++position) {
            assignments.push_back(
                {&league, standings[position - 1], position, &rule, rule.GetPlayoffSeedForPosition(position)});
        }
    }
    return assignments;
}

}  // namespace pitchmoor
