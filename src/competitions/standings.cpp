/*
 * Derives league tables and tie winners from the goals and winners recorded in fixtures. For a
 * table, each fixture is tallied once for either side, the tally becomes rows, and SortStandings
 * ranks them. The final-table path first checks that the league is finished, because the tally
 * itself does not look at whether a fixture was played. Tie winners skip the tally and go through
 * PickWinner, which puts a recorded winner above the goals.
 */
#include "competitions/standings.h"

#include <unordered_map>

#include "competitions/season_schedule_state.h"
#include "competitions/standings_order.h"
#include "world/reference/club_definition.h"
#include "world/reference/tournament_database.h"
#include "world/reference/tournament_definition.h"

namespace pitchmoor {
namespace {

/// A table in the making, with its rows in the order in which the clubs first appeared.
class Tally {
public:
    void Count(int clubId, int scored, int conceded) { EnsureGroupRow(clubId).UpdateStats(scored, conceded); }

    // Each id in the list also has an entry in the map, since EnsureGroupRow adds them together,
    // so at() finds every one.
    std::vector<GroupStandingRow> GetRows() const {
        std::vector<GroupStandingRow> rows;
        rows.reserve(_clubIds.size());
        for (const int clubId : _clubIds) {
            const SeasonResult& result = _results.at(clubId);
            rows.push_back({clubId, result.GetPoints(), result.GetGoalsScored(), result.GetGoalsConceded()});
        }
        return rows;
    }

private:
    SeasonResult& EnsureGroupRow(int clubId) {
        // Only a club's first fixture adds an entry and a place in the list; later ones add to the
        // same result. The returned reference survives a rehash, as references into an
        // unordered_map do.
        const auto [row, isNew] = _results.try_emplace(clubId);
        if (isNew) _clubIds.push_back(clubId);
        return row->second;
    }

    // The map has no dependable order. This list supplies one, which decides between rows that tie
    // on score and name, because the sort is stable.
    std::vector<int> _clubIds;
    std::unordered_map<int, SeasonResult> _results;
};

/// The recorded winner, or else the side of `fixture` with more goals.
std::optional<int> PickWinner(const ScheduledFixtureState& fixture, int recordedWinner, int homeGoals, int awayGoals) {
    // A negative id means that no winner was recorded. A recorded one comes first because level
    // goals can still have a winner; level goals without one give none.
    if (recordedWinner >= 0) return recordedWinner;
    if (homeGoals == awayGoals) return std::nullopt;
    return homeGoals > awayGoals ? fixture.GetHomeClubId() : fixture.GetAwayClubId();
}

}  // namespace

// A 2-1 fixture counts as 2 scored and 1 conceded for the home club, and as 1 and 2 for the away
// club. The pointers must not be null. The name function is asked only while sorting, for rows
// with equal scores, and may be asked repeatedly for the same club.
std::vector<GroupStandingRow> ScheduleStandingsService::BuildStandings(
    Fixtures fixtures, const std::function<std::string(int)>& getClubSortName) {
    Tally tally;
    for (const ScheduledFixtureState* fixture : fixtures) {
        tally.Count(fixture->GetHomeClubId(), fixture->GetHomeGoals(), fixture->GetAwayGoals());
        tally.Count(fixture->GetAwayClubId(), fixture->GetAwayGoals(), fixture->GetHomeGoals());
    }
    std::vector<GroupStandingRow> rows = tally.GetRows();
    SortStandings(
        rows,
        [](const GroupStandingRow& row) {
            return TableScore{row.Points, row.GoalDifference(), row.GoalsFor};
        },
        [&](const GroupStandingRow& row) { return getClubSortName(row.ClubId); });
    return rows;
}

std::vector<GroupStandingRow> ScheduleStandingsService::BuildStandings(Fixtures fixtures,
                                                                       const TournamentDatabaseSO& database) {
    return BuildStandings(fixtures, [&](int clubId) { return GetClubSortName(database, clubId); });
}

std::optional<FinalLeagueStandings> ScheduleStandingsService::TryGetFinalLeagueStandings(
    const SeasonScheduleState& seasonSchedule, const TournamentDatabaseSO& database,
    const LeagueTournamentDefinitionSO& sourceLeague) {
    const TournamentScheduleState* league = seasonSchedule.GetTournamentById(sourceLeague.GetTournamentId());
    std::optional<ClubList> table = league ? TryGetFinalTable(database, *league) : std::nullopt;
    if (!table) return std::nullopt;
    // A table exists only if the league was found, so the pointer needs no second test here.
    return FinalLeagueStandings{std::move(*table), league->GetLastWeek()};
}

std::optional<ClubList> ScheduleStandingsService::TryGetFinalTable(const TournamentDatabaseSO& database,
                                                                   const TournamentScheduleState& league) {
    // Without this test, open fixtures would enter the tally with whatever goals they hold.
    if (!league.IsFinished()) return std::nullopt;
    std::vector<const ScheduledFixtureState*> fixtures;
    for (const ScheduleRoundState& round : league.GetRounds()) {
        for (const ScheduledFixtureState& fixture : round.GetFixtures()) fixtures.push_back(&fixture);
    }
    ClubList table = GetClubsOfTable(database, BuildStandings(fixtures, database));
    // An empty list here means that the database knows none of the clubs.
    if (table.empty()) return std::nullopt;
    return table;
}

std::optional<int> ScheduleStandingsService::TryGetSingleFixtureWinner(const ScheduledFixtureState& fixture) {
    if (!fixture.HasResult()) return std::nullopt;
    return PickWinner(fixture, fixture.GetWinnerClubId(), fixture.GetHomeGoals(), fixture.GetAwayGoals());
}

std::optional<int> ScheduleStandingsService::TryGetTwoLeggedTieWinner(const ScheduledFixtureState& firstLeg,
                                                                      const ScheduledFixtureState& secondLeg) {
    if (!firstLeg.HasResult() || !secondLeg.HasResult()) return std::nullopt;
    // The legs swap sides, so goals are added crosswise and the result is named by the first leg's
    // sides. After 1-0 and then 3-1, the first leg's home club has 1 + 1 = 2 and its away club 0 +
    // 3 = 3, so the away club wins. A winner of the whole tie is read from the second leg alone.
    return PickWinner(firstLeg, secondLeg.GetWinnerClubId(), firstLeg.GetHomeGoals() + secondLeg.GetAwayGoals(),
                      firstLeg.GetAwayGoals() + secondLeg.GetHomeGoals());
}

std::string GetClubSortName(const TournamentDatabaseSO& database, int clubId) {
    const ClubDefinitionSO* club = database.GetClubById(clubId);
    return club ? club->GetClubName() : std::to_string(clubId);
}

ClubList GetClubsOfTable(const TournamentDatabaseSO& database, const std::vector<GroupStandingRow>& table) {
    ClubList clubs;
    clubs.reserve(table.size());
    for (const GroupStandingRow& row : table) {
        // A club that is skipped leaves no gap, so those below it move up and a place in this list
        // can differ from the row's place in the table.
        if (const ClubDefinitionSO* club = database.GetClubById(row.ClubId)) clubs.push_back(club);
    }
    return clubs;
}

}  // namespace pitchmoor
