/*
 * Reports a finished training to analytics as one event with the attribute, the payment, the price
 * and the level.
 */
#pragma once

#include <string>

#include "services/analytics.h"
#include "world/people/player_stat_type.h"

namespace pitchmoor {

/// The level is the attribute's value before the training.
inline void LogSkillTrained(PlayerStatType stat, const std::string& paymentType, int cost, int level) {
    // The payment type goes out as given: UpgradeOverlay sends "Money" or "Gem", ButtonSelect
    // "salary" or "gems".
    Analytics::LogEvent("skill_trained", {{"skill", std::string(NameOf(stat))},
                                          {"payment_type", paymentType},
                                          {"training_cost", std::int64_t{cost}},
                                          {"skill_level", std::int64_t{level}}});
}

}  // namespace pitchmoor
