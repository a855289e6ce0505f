#pragma once

#include <memory_resource>
#include <unordered_map>

#include "competitions/playable_fixture_context.h"

namespace pitchmoor {

class ScheduleGeneratorV2;

struct FixtureResult {
    int homeGoals = 0;
    int awayGoals = 0;
    /// Set only by the fixture that decides a tie.
    int winnerClubId = kUndecidedClub;

    bool operator==(const FixtureResult&) const = default;
};

/// The goal model: turns two teams' ratings into a score, with the global generator. It reads each rating once, so
/// make one for a fixture or a time point and drop it.
class ScheduleSimulationService {
public:
    static constexpr int kMaxGoals = 5;

    /// A level single-leg tie goes to extra time; a tie that is still level goes to a coin.
    FixtureResult SimulateFixtureResult(const PlayableFixtureContext& context);
    /// Simulates, lets a developer force the result, and records it.
    void SimulateFixture(ScheduleGeneratorV2& engine, const PlayableFixtureContext& context);

    int GetRuntimeTeamRating(const ClubDefinitionSO* club, bool nationalTeam);
    void ClearRatingCache() { _ratingCache.clear(); }

    static int RollGoals(int attackRating, int defenceRating, bool atHome);
    static int RollExtraTimeGoals(int attackRating, int defenceRating, bool atHome);
    /// A Poisson count of at most `kMaxGoals`.
    static int SampleGoals(float expectedGoals);

private:
    std::pmr::monotonic_buffer_resource _cacheMemory;
    std::pmr::unordered_map<int, int> _ratingCache{&_cacheMemory};
};

}  // namespace pitchmoor
