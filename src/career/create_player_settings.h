#pragma once

#include <string>

#include "engine/core/enum_names.h"
#include "world/people/player_stats.h"

namespace pitchmoor {

enum class PlayerStyle { AllRounder, Dribbler, PowerShooter, Speedster, Leader, Maestro, Knuckleballer, Random };

constexpr auto EnumNames(PlayerStyle) {
    return std::to_array<EnumName<PlayerStyle>>({{PlayerStyle::AllRounder, "AllRounder"},
                                                 {PlayerStyle::Dribbler, "Dribbler"},
                                                 {PlayerStyle::PowerShooter, "PowerShooter"},
                                                 {PlayerStyle::Speedster, "Speedster"},
                                                 {PlayerStyle::Leader, "Leader"},
                                                 {PlayerStyle::Maestro, "Maestro"},
                                                 {PlayerStyle::Knuckleballer, "Knuckleballer"},
                                                 {PlayerStyle::Random, "Random"}});
}

/// The choices from which a career begins.
struct CreatePlayerSettings {
    std::string FirstName;
    std::string LastName;
    /// The nation id of the first club's country; negative for a random one.
    int StartingCountryIndex = -1;
    int NationalityIndex = 0;
    int StartingRating = 40;
    pitchmoor::PlayerStyle PlayerStyle = PlayerStyle::AllRounder;
    /// Negative for a club that suits the rating.
    int StartingClubId = -1;
};

/// Only the `Random` style draws.
PlayerStats CalculateStartingStats(int rating, PlayerStyle playerStyle);

}  // namespace pitchmoor
