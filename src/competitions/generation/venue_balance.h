#pragma once

#include <span>
#include <unordered_map>

#include "competitions/schedule_round_state.h"

namespace pitchmoor {

/// A tally of the venues that clubs have had so far, which says how much another home or away game would hurt.
class VenueBalance {
public:
    int EvaluateVenuePenalty(int clubId, bool atHome) const;
    int EvaluateFixturePenalty(int homeClubId, int awayClubId) const;
    void ApplyVenueResult(int clubId, bool atHome);

private:
    struct VenueBalanceState {
        int HomeCount = 0;
        int AwayCount = 0;
        /// Home games in a row, or minus the away games in a row.
        int Streak = 0;
    };

    std::unordered_map<int, VenueBalanceState> _tally;
};

/// Goes through the rounds in calendar order and swaps the venue of a fixture wherever that evens out its two clubs.
void BalanceHomeAwayAcrossRounds(std::span<ScheduleRoundState> rounds);

}  // namespace pitchmoor
