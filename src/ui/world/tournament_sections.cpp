/*
 * Turns a competition's schedule into plain display data: tables of standings, and rounds with
 * their fixtures. The tables come from three attempts, each made when the one before gave none:
 * groups, league phase, plain league. Stage names decide which rounds feed a table and which are
 * left out of a knockout list.
 */
#include "ui/world/tournament_sections.h"

#include <algorithm>
#include <set>

#include "competitions/stage_names.h"
#include "engine/text/strings.h"

namespace pitchmoor {
namespace {

using Sections = std::vector<InternationalGroupSectionData>;

// A stage name alone isn't enough; without a number from 1 up the round can't be put into a
// group's table.
bool IsGroupRound(const ScheduleRoundState& round) {
    return round.GetGroupNumber() >= 1 && IsGroupStage(round.GetStageName());
}

bool IsLeaguePhaseRound(const ScheduleRoundState& round) {
    return IsLeaguePhaseStage(round.GetStageName());
}

/// Adds nothing for a table without rows.
void AddTable(Sections& sections, std::string title, TableRows rows, int advancing) {
    // Marks rows from the top, bounded by both counts: 2 advancing out of 4 rows marks the first
    // two, while 8 out of 6 marks all six.
    for (int index = 0; index < advancing && index < std::ssize(rows); ++index)
        rows[index].Spot = PositionSpot::Advancing;
    if (!rows.empty()) sections.push_back({std::move(title), std::move(rows)});
}

std::string GetRoundTitle(const ScheduleRoundState& round) {
    return IsBlank(round.GetStageName()) ? GetLocalRoundName(round.GetRoundNumber())
                                         : GetLocalStageName(round.GetStageName());
}

}  // namespace

Sections BuildStandingSections(const TournamentScheduleState& tournament, const TournamentDatabaseSO& database) {
    const TournamentDefinitionSO* definition = database.GetTournamentById(tournament.GetTournamentId());
    const auto* staged = definition ? definition->As<GroupKnockoutTournamentDefinitionSO>() : nullptr;

    // The set keeps each group once, however many rounds it plays, and in ascending order, which
    // becomes the order of the tables.
    std::set<int> groups;
    for (const ScheduleRoundState& round : tournament.GetRounds()) {
        if (IsGroupRound(round)) groups.insert(round.GetGroupNumber());
    }

    Sections sections;
    for (const int group : groups) {
        const auto inGroup = [group](const ScheduleRoundState& round) {
            return IsGroupRound(round) && round.GetGroupNumber() == group;
        };
        // A missing definition, or one in another mode, gives 0, so AddTable marks nobody.
        AddTable(sections, GetLocalGroupName(group), BuildStandingsRows(tournament, inGroup),
                 staged && staged->UsesGroupsMode() ? staged->GetTeamsAdvancingPerGroup() : 0);
    }
    if (sections.empty()) {
        AddTable(sections, GetLocalLeaguePhaseName(), BuildStandingsRows(tournament, IsLeaguePhaseRound),
                 staged && staged->UsesLeaguePhaseMode() ? staged->GetLeaguePhaseTeamsAdvancing() : 0);
    }
    // A plain league has one table over all its rounds, hence the filter that accepts everything.
    if (sections.empty() && tournament.GetFormat() == TournamentFormat::League) {
        AddTable(sections, tournament.GetLocalDisplayName(),
                 BuildStandingsRows(tournament, [](const auto&) { return true; }), 0);
    }
    return sections;
}

std::vector<TournamentRoundSectionData> BuildRoundSections(const TournamentScheduleState& tournament,
                                                           const TournamentDatabaseSO& database, bool knockoutOnly) {
    std::vector<const ScheduleRoundState*> rounds;
    for (const ScheduleRoundState& round : tournament.GetRounds()) {
        if (!round.GetFixtures().empty() && !(knockoutOnly && IsTableStage(round.GetStageName())))
            rounds.push_back(&round);
    }
    // Rounds at the same time follow their number, and those equal in both keep the schedule's
    // order.
    std::ranges::stable_sort(
        rounds, {}, [](const auto* round) { return std::pair(round->GetTimePoint(), round->GetRoundNumber()); });

    std::vector<TournamentRoundSectionData> sections;
    for (const ScheduleRoundState* round : rounds) {
        auto& section = sections.emplace_back(TournamentRoundSectionData{GetRoundTitle(*round)});
        for (const ScheduledFixtureState& fixture : round->GetFixtures())
            section.Fixtures.emplace_back(tournament, *round, fixture, &database);
    }
    return sections;
}

}  // namespace pitchmoor
