#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "competitions/club_lists.h"
#include "competitions/group_standing_row.h"

namespace pitchmoor {

class ScheduledFixtureState;
class SeasonScheduleState;
class TournamentScheduleState;

struct FinalLeagueStandings {
    ClubList standings;
    int lastWeek = -1;
};

/// Turns recorded results into tables and tie winners. Nothing is cached.
class ScheduleStandingsService {
public:
    using Fixtures = std::span<const ScheduledFixtureState* const>;

    /// Counts every fixture it is given, played or not.
    static std::vector<GroupStandingRow> BuildStandings(Fixtures fixtures,
                                                        const std::function<std::string(int)>& getClubSortName);
    /// The same with the database's club names.
    static std::vector<GroupStandingRow> BuildStandings(Fixtures fixtures, const TournamentDatabaseSO& database);
    /// None until every fixture of the league is played.
    static std::optional<FinalLeagueStandings> TryGetFinalLeagueStandings(
        const SeasonScheduleState& seasonSchedule, const TournamentDatabaseSO& database,
        const LeagueTournamentDefinitionSO& sourceLeague);
    static std::optional<ClubList> TryGetFinalTable(const TournamentDatabaseSO& database,
                                                    const TournamentScheduleState& league);

    static std::optional<int> TryGetSingleFixtureWinner(const ScheduledFixtureState& fixture);
    static std::optional<int> TryGetTwoLeggedTieWinner(const ScheduledFixtureState& firstLeg,
                                                       const ScheduledFixtureState& secondLeg);
};

/// The club's name, or its id as text when the database lacks it.
std::string GetClubSortName(const TournamentDatabaseSO& database, int clubId);
/// The table's clubs in its order, without those that the database lacks.
ClubList GetClubsOfTable(const TournamentDatabaseSO& database, const std::vector<GroupStandingRow>& table);

}  // namespace pitchmoor
