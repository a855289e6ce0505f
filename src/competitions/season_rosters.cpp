/*
 * Keeps the season's club lists by tournament id, together with an index from club to league.
 * Lookups treat a missing list as empty, which lets a league fall back on its authored clubs.
 * Replace swaps in a new season's lists and rebuilds the index; for saving, lists become ids, and
 * loading turns the ids back into clubs.
 */
#include "competitions/season_rosters.h"

#include <algorithm>

#include "world/reference/tournament_database.h"

namespace pitchmoor {
namespace {

// Returns a copy, so callers can add to it without changing the stored lists.
ClubList ListOf(const ClubListsByTournamentId& lists, std::string_view tournamentId) {
    const auto entry = lists.find(tournamentId);
    return entry == lists.end() ? ClubList() : entry->second;
}

ClubIdsByTournamentId ToClubIds(const ClubListsByTournamentId& lists) {
    ClubIdsByTournamentId clubIds;
    // DistinctClubs also drops null entries, which GetClubIds could not handle.
    for (const auto& [tournamentId, clubs] : lists) clubIds[tournamentId] = GetClubIds(DistinctClubs(clubs));
    return clubIds;
}

}  // namespace

ClubList SeasonRosters::GetRuntimeQualifiedClubs(std::string_view tournamentId) const {
    ClubList clubs = ListOf(_runtimeQualifiedClubsByTournamentId, tournamentId);
    // Same-season qualifiers come first and the first mention counts: A, B followed by B, C gives
    // A, B, C.
    std::ranges::copy(ListOf(_nextSeasonQualifiedClubsByTournamentId, tournamentId), std::back_inserter(clubs));
    return DistinctClubs(clubs);
}

ClubList SeasonRosters::GetRuntimeLeagueClubs(std::string_view leagueId) const {
    return ListOf(_runtimeLeagueClubsByLeagueId, leagueId);
}

ClubList SeasonRosters::GetLeagueClubsForSchedule(const LeagueTournamentDefinitionSO& league) const {
    ClubList clubs = GetRuntimeLeagueClubs(league.GetTournamentId());
    return clubs.empty() ? league.GetClubs() : clubs;
}

const LeagueTournamentDefinitionSO* SeasonRosters::FindLeagueOfClub(int clubId) const {
    const auto entry = _leagueByClubId.find(clubId);
    return entry == _leagueByClubId.end() ? nullptr : entry->second;
}

// The index is built only here, from the run-time lists, so those must be in place before the
// loop. A league that runs on its authored clubs adds nothing to it, and FindLeagueOfClub gives
// null for them.
void SeasonRosters::Replace(const TournamentDatabaseSO& database, ClubListsByTournamentId qualifiedClubs,
                            ClubListsByTournamentId leagueClubs) {
    _runtimeQualifiedClubsByTournamentId.clear();
    _nextSeasonQualifiedClubsByTournamentId = std::move(qualifiedClubs);
    _runtimeLeagueClubsByLeagueId = std::move(leagueClubs);
    _leagueByClubId.clear();
    for (const auto* league : database.GetLeagueTournaments()) {
        for (const auto* club : GetRuntimeLeagueClubs(league->GetTournamentId())) {
            _leagueByClubId.try_emplace(club->GetClubId(), league);
        }
    }
}

ClubIdsByTournamentId SeasonRosters::GetRuntimeQualifiedClubIds() const {
    // Same-season qualifiers are not part of the saved ids.
    return ToClubIds(_nextSeasonQualifiedClubsByTournamentId);
}

ClubIdsByTournamentId SeasonRosters::GetRuntimeLeagueClubIds() const {
    return ToClubIds(_runtimeLeagueClubsByLeagueId);
}

ClubListsByTournamentId SeasonRosters::ResolveRuntimeClubDictionary(const TournamentDatabaseSO& database,
                                                                    const ClubIdsByTournamentId& clubIds) {
    ClubListsByTournamentId lists;
    for (const auto& [tournamentId, ids] : clubIds) {
        ClubList clubs;
        // An unknown id may add a null here, which DistinctClubs removes. The tournament keeps its
        // entry even if no club is left.
        for (const int id : ids) clubs.push_back(database.GetClubById(id));
        lists[tournamentId] = DistinctClubs(clubs);
    }
    return lists;
}

ClubList DistinctClubs(const ClubList& clubs) {
    ClubList distinct;
    distinct.reserve(clubs.size());
    for (const auto* club : clubs) {
        // Clubs are compared by id and not by address, and the first of each id stays.
        if (club && std::ranges::find(distinct, club->GetClubId(), &ClubDefinitionSO::GetClubId) == distinct.end()) {
            distinct.push_back(club);
        }
    }
    return distinct;
}

std::vector<int> GetClubIds(const ClubList& clubs) {
    std::vector<int> ids(clubs.size());
    std::ranges::transform(clubs, ids.begin(), &ClubDefinitionSO::GetClubId);
    return ids;
}

std::string JoinClubNames(const ClubList& clubs, std::string_view separator) {
    std::string names;
    for (const auto* club : clubs) names.append(names.empty() ? "" : separator).append(club->GetClubName());
    return names;
}

}  // namespace pitchmoor
