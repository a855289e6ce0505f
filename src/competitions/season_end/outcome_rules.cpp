/*
 * Turns finished competitions into tables of clubs that result rules can pick from, and gives the
 * reason texts and priorities that go with a place.
 */
#include "competitions/season_end/outcome_rules.h"

#include <limits>

#include <fmt/core.h>

#include "competitions/league_outcomes.h"
#include "competitions/placings.h"
#include "competitions/tournament_schedule_state.h"
#include "engine/text/strings.h"
#include "world/reference/tournament_definition.h"

namespace pitchmoor {
namespace {

// "Champion" at 1 reads "Champion (Position 1)"; a blank label reads "Finished position 1".
std::string DescribePosition(const std::string& label, int position) {
    return IsBlank(label) ? fmt::format("Finished position {}", position)
                          : fmt::format("{} (Position {})", label, position);
}

}  // namespace

const ClubDefinitionSO* ResultTable::Pick(const TournamentResultRule& rule) const {
    const int position = rule.GetFinalPosition();
    // Positions count from 1 and indexes from 0, so position 1 picks `clubs[0]`; 0 or a position
    // past the end gives null.
    return position >= 1 && position <= std::ssize(clubs) ? clubs[position - 1] : nullptr;
}

std::vector<ResultTable> GetResultTables(const TournamentDatabaseSO& database,
                                         const TournamentScheduleState& tournament) {
    std::vector<ResultTable> tables;
    if (tournament.GetFormat() != TournamentFormat::GroupsOnly) {
        if (auto placings = TryGetTournamentPlacings(database, tournament)) tables.push_back({0, std::move(*placings)});
    } else if (auto groups = TryGetCompletedGroupStandings(database, tournament)) {
        // The group's own number is kept, so that a reason can name it later.
        for (auto& [number, clubs] : *groups) tables.push_back({number, std::move(clubs)});
    }
    return tables;
}

std::string GetLeagueRuleReason(const LeaguePositionOutcomeAssignment& assignment) {
    return DescribePosition(assignment.Rule->GetLabel(), assignment.FinalPosition);
}

std::string GetTournamentResultRuleReason(const TournamentResultRule& rule, int groupNumber) {
    const std::string reason = DescribePosition(rule.GetLabel(), rule.GetFinalPosition());
    // Group 2 adds " - Group 2"; the 0 of a placings table adds nothing.
    return groupNumber > 0 ? fmt::format("{} - Group {}", reason, groupNumber) : reason;
}

int GetTournamentQualificationPriority(const TournamentDefinitionSO* target) {
    // No priority is lower than this, so a missing target never outranks a real one.
    return target ? target->GetPriority() : std::numeric_limits<int>::min();
}

}  // namespace pitchmoor
