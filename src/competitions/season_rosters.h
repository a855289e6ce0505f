#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "competitions/club_lists.h"

namespace pitchmoor {

/// Club lists as they are saved.
using ClubIdsByTournamentId = std::map<std::string, std::vector<int>>;

/// Who plays where this season: the leagues' members after promotion and relegation, and the clubs that earned a place
/// in a competition. All of it is empty in a career's first season, when the authored lists serve.
class SeasonRosters {
public:
    /// The same-season qualifiers, then those of last season's end, each club once.
    ClubList GetRuntimeQualifiedClubs(std::string_view tournamentId) const;
    /// Strongest first; empty for a league that has its authored members.
    ClubList GetRuntimeLeagueClubs(std::string_view leagueId) const;
    /// The run-time members, or else the authored ones.
    ClubList GetLeagueClubsForSchedule(const LeagueTournamentDefinitionSO& league) const;
    /// The first enabled league whose run-time members include the club, or null.
    const LeagueTournamentDefinitionSO* FindLeagueOfClub(int clubId) const;

    const ClubListsByTournamentId& GetLeagueClubs() const { return _runtimeLeagueClubsByLeagueId; }
    ClubListsByTournamentId& GetSameSeasonQualifiers() { return _runtimeQualifiedClubsByTournamentId; }

    /// Takes the lists of a new season, in which nobody has qualified for anything yet.
    void Replace(const TournamentDatabaseSO& database, ClubListsByTournamentId qualifiedClubs,
                 ClubListsByTournamentId leagueClubs);

    // Saving and loading
    ClubIdsByTournamentId GetRuntimeQualifiedClubIds() const;
    ClubIdsByTournamentId GetRuntimeLeagueClubIds() const;
    /// Drops unknown and repeated ids.
    static ClubListsByTournamentId ResolveRuntimeClubDictionary(const TournamentDatabaseSO& database,
                                                                const ClubIdsByTournamentId& clubIds);

private:
    ClubListsByTournamentId _runtimeQualifiedClubsByTournamentId;
    ClubListsByTournamentId _nextSeasonQualifiedClubsByTournamentId;
    ClubListsByTournamentId _runtimeLeagueClubsByLeagueId;
    std::unordered_map<int, const LeagueTournamentDefinitionSO*> _leagueByClubId;
};

/// The clubs that are there, each id once, in order.
ClubList DistinctClubs(const ClubList& clubs);
std::vector<int> GetClubIds(const ClubList& clubs);
std::string JoinClubNames(const ClubList& clubs, std::string_view separator);

}  // namespace pitchmoor
