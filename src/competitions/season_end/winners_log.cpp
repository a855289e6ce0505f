/*
 * Writes one log line for each result table of each tournament in the schedule, naming the winner
 * and the competitions its result rules lead to. The tournaments are sorted by name, matched with
 * their definitions, and their tables are then put into words one by one. A tournament without a
 * definition or without tables gets a warning in place of a result, and the run goes on.
 */
#include "competitions/season_end/winners_log.h"

#include <algorithm>

#include "competitions/season_end/outcome_rules.h"
#include "competitions/season_schedule_state.h"
#include "engine/core/log.h"
#include "engine/text/formats.h"
#include "engine/text/strings.h"
#include "world/reference/club_definition.h"
#include "world/reference/tournament_database.h"
#include "world/reference/tournament_definition.h"

namespace pitchmoor {
namespace {

std::string DescribeQualificationTargets(const TournamentDefinitionSO& definition) {
    std::vector<std::string> names;
    for (const TournamentResultRule& rule : definition.GetResultRules()) {
        // Several rules may lead to the same competition, so each name is listed once, in the
        // order of the rules.
        if (!rule.UsesTargetTournament() || !rule.GetTargetTournament()) continue;
        const std::string& name = rule.GetTargetTournament()->GetDisplayName();
        if (std::ranges::find(names, name) == names.end()) names.push_back(name);
    }
    return names.empty() ? "None" : Join(names, ", ");
}

// A numbered group shows its winner only, any other table the runner-up too. A missing club
// becomes a dash: one club and group number 0 give Winner='X' | RunnerUp='-'.
std::string DescribeWinners(const ResultTable& table) {
    const auto nameAt = [&](std::size_t index) {
        return index < table.clubs.size() ? table.clubs[index]->GetClubName() : "-";
    };
    return table.groupNumber > 0 ? fmt::format("Group={} | Winner='{}'", table.groupNumber, nameAt(0))
                                 : fmt::format("Winner='{}' | RunnerUp='{}'", nameAt(0), nameAt(1));
}

void LogWinners(const TournamentDatabaseSO& database, const TournamentScheduleState& tournament) {
    const TournamentDefinitionSO* definition = database.GetTournamentById(tournament.GetTournamentId());
    if (!definition) {
        Log::Warning("SEASON WINNER DEBUG | TournamentId='{}' | Status='DefinitionMissing'",
                     tournament.GetTournamentId());
        return;
    }
    const auto line = [&](std::string_view result) {
        return fmt::format("SEASON WINNER DEBUG | Tournament='{}' | {} | QualificationTargets={}",
                           definition->GetDisplayName(), result, DescribeQualificationTargets(*definition));
    };
    const std::vector<ResultTable> tables = GetResultTables(database, tournament);
    for (const ResultTable& table : tables) Log::Write(LogLevel::Info, line(DescribeWinners(table)));
    // No tables means there is no result to report yet; the format only decides which status is
    // shown.
    if (tables.empty()) {
        const bool groupsOnly = definition->GetFormat() == TournamentFormat::GroupsOnly;
        Log::Write(LogLevel::Warning,
                   line(groupsOnly ? "Status='IncompleteGroups'" : "Status='IncompleteOrUnresolved'"));
    }
}

}  // namespace

void LogSeasonTournamentWinners(const TournamentDatabaseSO* database, const SeasonScheduleState* schedule) {
    if (!database || !schedule) {
        Log::Warning("ScheduleGeneratorV2: Cannot log season tournament winners without an active schedule.");
        return;
    }
    auto tournaments = schedule->GetTournaments();
    // The sort is stable, so tournaments with equal names stay in schedule order.
    std::ranges::stable_sort(tournaments, NameLess, &TournamentScheduleState::GetDisplayName);
    for (const auto& tournament : tournaments) LogWinners(*database, *tournament);
}

}  // namespace pitchmoor
