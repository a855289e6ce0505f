#pragma once

#include <vector>

#include "world/player_season.h"
#include "world/trophy.h"

namespace pitchmoor {

/// Where the season's end records the user's titles. `GameManager` implements it.
class ITrophyHolder {
public:
    /// One row for each season and club, oldest first.
    virtual std::vector<PlayerSeason>& GetSeasons() = 0;
    virtual const std::vector<Trophy>& GetTrophyCabinet() const = 0;
    virtual void AddTrophy(Trophy trophy) = 0;

protected:
    ~ITrophyHolder() = default;
};

}  // namespace pitchmoor
