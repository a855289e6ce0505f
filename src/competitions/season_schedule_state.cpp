/*
 * Stores the season's tournaments and answers lookups by id, club, time slot and fixture. Two
 * indexes are filled on demand: a lookup first takes in the tournaments added since the last one,
 * then reads the map it needs. They hold pointers to rounds and fixtures, so a tournament must be
 * complete, and its rounds must stay in place, once a lookup has seen it.
 */
#include "competitions/season_schedule_state.h"

#include "engine/text/strings.h"

namespace pitchmoor {
namespace {

template <class Map, class Key>
const typename Map::mapped_type& FindOrEmpty(const Map& map, const Key& key) {
    // The fallback is static so that the returned reference outlives the call. For a map of
    // pointers it is null, for a map of lists an empty list.
    static const typename Map::mapped_type empty{};
    const auto entry = map.find(key);
    return entry == map.end() ? empty : entry->second;
}

}  // namespace

TournamentScheduleState& SeasonScheduleState::AddTournament(TournamentScheduleState tournament) {
    // Each tournament has its own allocation, so the returned reference and the indexed pointers
    // stay valid when the list grows.
    return *_tournaments.emplace_back(std::make_shared<TournamentScheduleState>(std::move(tournament)));
}

TournamentScheduleState* SeasonScheduleState::GetTournamentById(std::string_view tournamentId) const {
    return FindOrEmpty(EnsureTournamentIndex().tournamentsById, tournamentId);
}

std::span<const TournamentScheduleState* const> SeasonScheduleState::GetTournamentsOfClub(int clubId) const {
    // The span points into the index. Do not keep it past the next AddTournament, since a later
    // lookup may then enlarge the list behind it.
    return FindOrEmpty(EnsureTournamentIndex().tournamentsByClub, clubId);
}

std::span<const ScheduledRound> SeasonScheduleState::GetRoundsAt(TimePoint time) const {
    return FindOrEmpty(EnsureTournamentIndex().roundsBySlot, time);
}

std::vector<const ScheduledFixtureState*> SeasonScheduleState::GetFixturesForWeek(int week,
                                                                                  CalendarSlotType slot) const {
    std::vector<const ScheduledFixtureState*> fixtures;
    for (const auto& [tournament, round] : GetRoundsAt({week, slot})) {
        for (const auto& fixture : round->GetFixtures()) fixtures.push_back(&fixture);
    }
    return fixtures;
}

std::vector<const ScheduledFixtureState*> SeasonScheduleState::GetFixturesForWeek(int week) const {
    std::vector<const ScheduledFixtureState*> fixtures;
    // The index has no entry for a week alone, so this walks all rounds, and the fixtures come out
    // in tournament order.
    for (const auto& tournament : _tournaments) {
        for (const auto& round : tournament->GetRounds()) {
            if (round.GetWeek() != week) continue;
            for (const auto& fixture : round.GetFixtures()) fixtures.push_back(&fixture);
        }
    }
    return fixtures;
}

const ScheduledFixtureState* SeasonScheduleState::FindFixtureById(std::string_view fixtureId) const {
    if (IsBlank(fixtureId)) return nullptr;
    // These names refer to the members themselves, so the count is kept between calls: with three
    // tournaments done and a fourth added, only the fourth is read. If two fixtures share an id,
    // the later one is found.
    auto& [tournamentCount, fixtureById] = _fixtureIndex;
    for (; tournamentCount < _tournaments.size(); ++tournamentCount) {
        for (const auto& round : _tournaments[tournamentCount]->GetRounds()) {
            for (const auto& fixture : round.GetFixtures()) fixtureById[fixture.GetFixtureId()] = &fixture;
        }
    }
    return FindOrEmpty(fixtureById, fixtureId);
}

const SeasonScheduleState::Index& SeasonScheduleState::EnsureTournamentIndex() const {
    for (; _index.tournamentCount < _tournaments.size(); ++_index.tournamentCount) {
        TournamentScheduleState* tournament = _tournaments[_index.tournamentCount].get();
        const auto noteClub = [&](int clubId) {
            if (clubId < 0) return;
            auto& tournaments = _index.tournamentsByClub[clubId];
            // Tournaments are indexed one after another, so looking at the last entry is enough to
            // avoid repeats: a club with ten fixtures in one tournament is noted once.
            if (tournaments.empty() || tournaments.back() != tournament) tournaments.push_back(tournament);
        };
        const std::string& id = tournament->GetTournamentId();
        // Unlike with fixtures, the first tournament with a given id is the one that is found.
        if (!IsBlank(id)) _index.tournamentsById.try_emplace(id, tournament);
        for (const auto& round : tournament->GetRounds()) {
            _index.roundsBySlot[round.GetTimePoint()].push_back({tournament, &round});
            for (const auto& fixture : round.GetFixtures()) {
                noteClub(fixture.GetHomeClubId());
                noteClub(fixture.GetAwayClubId());
            }
        }
    }
    return _index;
}

}  // namespace pitchmoor
