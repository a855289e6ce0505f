#pragma once

#include <utility>

#include "engine/core/signal.h"
#include "world/competition_kinds.h"

namespace pitchmoor {

/// What a club needs to know of a match of the first-generation schedule, whose `Matchday` derives from this.
class IMatchday {
public:
    static inline Signal<const IMatchday&> OnMatchdayPlayed;

    virtual ~IMatchday() = default;

    virtual CompetitionType GetCompetition() const = 0;
    virtual int GetHomeTeam() const = 0;
    virtual int GetAwayTeam() const = 0;
    /// Home goals, away goals.
    virtual std::pair<int, int> GetMatchScore() const = 0;
};

}  // namespace pitchmoor
