#pragma once

#include <vector>

#include "world/people/player_stat_type.h"

namespace pitchmoor {

struct StatBoost {
    pitchmoor::PlayerStatType PlayerStatType = pitchmoor::PlayerStatType::PassingPower;
    int Boost = 0;
};

/// An authored piece of equipment. No rule applies its boosts.
struct ItemSO {
    std::vector<StatBoost> StatBoosts;
};

}  // namespace pitchmoor
