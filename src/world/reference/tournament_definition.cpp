/*
 * Works out in which seasons a competition runs, and turns a league's member clubs into ids or
 * replaces them.
 */
#include "world/reference/tournament_definition.h"

#include <algorithm>

namespace pitchmoor {

bool TournamentDefinitionSO::IsActiveInSeason(int season) const {
    if (!_enabled || season < _firstActiveSeason) return false;
    // First season 2 and frequency 4 give seasons 2, 6 and 10; the maximum keeps a frequency of 0
    // from dividing by zero.
    return (season - _firstActiveSeason) % std::max(_seasonFrequency, 1) == 0;
}

std::vector<int> LeagueTournamentDefinitionSO::GetClubIds() const {
    std::vector<int> ids;
    ids.reserve(_clubs.size());
    for (const auto* club : _clubs) ids.push_back(club->GetClubId());
    return ids;
}

void LeagueTournamentDefinitionSO::SetClubsForRuntime(const ClubList& clubs) {
    ClubList distinct;
    for (const auto* club : clubs) {
        if (club && std::ranges::find(distinct, club) == distinct.end()) distinct.push_back(club);
    }
    _clubs = std::move(distinct);
}

}  // namespace pitchmoor
