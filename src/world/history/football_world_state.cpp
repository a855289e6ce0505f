/*
 * Stores the footballers, competition records and processed fixtures of the world, with indexes
 * for quick lookup. The lists are the source, and the id map, the fixture set and the highest id
 * are derived from them. After a load `InitializeAfterLoad` has to rebuild these; later additions
 * keep list and index in step.
 */
#include "world/history/football_world_state.h"

#include <algorithm>

#include "engine/text/strings.h"
#include "world/people/player.h"

namespace pitchmoor {

void FootballWorldState::InitializeAfterLoad() {
    // Raises an older version to the current one and never lowers a newer one.
    _schemaVersion = std::max(_schemaVersion, CurrentSchemaVersion);
    RebuildIndexes();
}

void FootballWorldState::RegisterOrUpdateFootballer(const Player& player, bool isUserPlayer) {
    if (const auto known = _footballersById.find(player.GetPersonID()); known != _footballersById.end()) {
        _footballers[known->second].UpdateFromPlayer(player, isUserPlayer);
        return;
    }
    _footballers.emplace_back(player, isUserPlayer);
    // The index stores the place in the list, not an address, so it stays right when the list
    // grows.
    IndexFootballer(_footballers.size() - 1);
}

const FootballerProfile* FootballWorldState::GetFootballer(int id) const {
    const auto found = _footballersById.find(id);
    return found == _footballersById.end() ? nullptr : &_footballers[found->second];
}

void FootballWorldState::MarkFixtureProcessed(const std::string& id) {
    // `insert` reports whether the id is new, so a repeated fixture enters the list once. Blank
    // ids are dropped.
    if (!IsBlank(id) && _processedFixtureIdSet.insert(id).second) _processedFixtureIds.push_back(id);
}

FootballerCompetitionRecord& FootballWorldState::GetOrCreateCompetitionRecord(int season,
                                                                              const std::string& tournamentId,
                                                                              int footballerId, int clubId) {
    for (auto& record : _competitionRecords) {
        // The club is part of the key: a footballer who changes clubs within a season gets a
        // second record for the same tournament.
        if (record._season == season && record._footballerId == footballerId && record._clubId == clubId &&
            record._tournamentId == tournamentId) {
            return record;
        }
    }
    _competitionRecords.push_back(
        {._season = season, ._tournamentId = tournamentId, ._footballerId = footballerId, ._clubId = clubId});
    // Refers into the list, so don't hold it across another call that may add a record.
    return _competitionRecords.back();
}

void FootballWorldState::RebuildIndexes() {
    _footballersById.clear();
    // Reset first, because `IndexFootballer` can only raise it.
    _highestFootballerId = 0;
    for (std::size_t place = 0; place < _footballers.size(); ++place) IndexFootballer(place);

    _processedFixtureIdSet.clear();
    for (const auto& id : _processedFixtureIds) {
        if (!IsBlank(id)) _processedFixtureIdSet.insert(id);
    }
}

void FootballWorldState::IndexFootballer(std::size_t place) {
    const int id = _footballers[place].GetFootballerId();
    // If an id occurs twice in the list, the later place wins.
    _footballersById[id] = place;
    _highestFootballerId = std::max(_highestFootballerId, id);
}

}  // namespace pitchmoor
