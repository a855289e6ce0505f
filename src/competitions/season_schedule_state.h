#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "competitions/tournament_schedule_state.h"

namespace pitchmoor {

/// A round together with the tournament that holds it.
struct ScheduledRound {
    const TournamentScheduleState* tournament;
    const ScheduleRoundState* round;
};

/// Every tournament of one season, with the indexes that spare a walk over all of them. A copy shares the tournaments.
/// What a look-up returns as a span is good until the next tournament is added.
class SeasonScheduleState {
public:
    /// In the order in which they were added; none is null.
    const std::vector<std::shared_ptr<TournamentScheduleState>>& GetTournaments() const { return _tournaments; }
    /// Takes a tournament whose rounds are all built and placed.
    TournamentScheduleState& AddTournament(TournamentScheduleState tournament);

    /// Of two with the same id, the earlier.
    TournamentScheduleState* GetTournamentById(std::string_view tournamentId) const;
    bool ContainsTournament(std::string_view tournamentId) const { return GetTournamentById(tournamentId) != nullptr; }
    /// Those in which the club has a fixture, in schedule order.
    std::span<const TournamentScheduleState* const> GetTournamentsOfClub(int clubId) const;

    /// In tournament order, then round order.
    std::span<const ScheduledRound> GetRoundsAt(TimePoint time) const;
    std::vector<const ScheduledFixtureState*> GetFixturesForWeek(int week, CalendarSlotType slot) const;
    std::vector<const ScheduledFixtureState*> GetFixturesForWeek(int week) const;
    /// Of two with the same id, the later.
    const ScheduledFixtureState* FindFixtureById(std::string_view fixtureId) const;

    template <class Archive>
    void Fields(Archive& field) {
        field("_tournaments", _tournaments);
        std::erase(_tournaments, nullptr);
    }

private:
    struct Index {
        std::size_t tournamentCount = 0;
        std::unordered_map<std::string_view, TournamentScheduleState*> tournamentsById;
        // A placeholder stands for a club that is already in its tournament, so deciding a side changes nothing here.
        std::unordered_map<int, std::vector<const TournamentScheduleState*>> tournamentsByClub;
        std::map<TimePoint, std::vector<ScheduledRound>> roundsBySlot;
    };
    /// Kept apart, because it is large and seldom wanted.
    struct FixtureIndex {
        std::size_t tournamentCount = 0;
        std::unordered_map<std::string_view, const ScheduledFixtureState*> fixtureById;
    };

    /// Takes in the tournaments that were added or loaded since the last look-up.
    const Index& EnsureTournamentIndex() const;

    std::vector<std::shared_ptr<TournamentScheduleState>> _tournaments;
    mutable Index _index;
    mutable FixtureIndex _fixtureIndex;
};

}  // namespace pitchmoor
