/*
 * Numbers a footballer's eight attributes and holds their names. The numeric value of an attribute
 * doubles as its index into `kPlayerStatNames` and into the values stored by `PlayerStats`, so the
 * enumeration, the name tables and the count have to change together.
 */
#pragma once

#include <array>
#include <string_view>

#include "engine/core/enum_names.h"

namespace pitchmoor {

enum class PlayerStatType {
    PassingPower,
    PassingAccuracy,
    ShotPower,
    ShotAccuracy,
    Speed,
    Leadership,
    Dribbling,
    Curve
};

constexpr auto EnumNames(PlayerStatType) {
    using enum PlayerStatType;
    return std::to_array<EnumName<PlayerStatType>>({{PassingPower, "PassingPower"},
                                                    {PassingAccuracy, "PassingAccuracy"},
                                                    {ShotPower, "ShotPower"},
                                                    {ShotAccuracy, "ShotAccuracy"},
                                                    {Speed, "Speed"},
                                                    {Leadership, "Leadership"},
                                                    {Dribbling, "Dribbling"},
                                                    {Curve, "Curve"}});
}

// Has to equal the number of enumerators: it sizes the arrays and is the exclusive upper bound
// when a random attribute is drawn.
constexpr int kPlayerStatCount = 8;

/// What an attribute is called.
struct PlayerStatNames {
    std::string_view field;
    // `PlayerStats::GetStatType` compares against this text exactly, so rewording an entry changes
    // which names it recognises.
    std::string_view displayName;
    std::string_view term;
    std::string_view descriptionTerm;
};

/// In the order of `PlayerStatType`.
inline constexpr std::array<PlayerStatNames, kPlayerStatCount> kPlayerStatNames{{
    {"passingPower", "Passing Power", "stat_passingpower", "stat_passingpower_description"},
    {"passingAccuracy", "Passing Accuracy", "stat_passingaccuracy", "stat_passingaccuracy_description"},
    {"shotPower", "Shot Power", "stat_shotpower", "stat_shotpower_description"},
    {"shotAccuracy", "Shot Accuracy", "stat_shotaccuracy", "stat_shotaccuracy_description"},
    {"speed", "Speed", "stat_speed", "stat_speed_description"},
    {"leadership", "Leadership", "stat_leadership", "stat_leadership_description"},
    {"dribbling", "Dribbling", "stat_dribbling", "stat_dribbling_description"},
    {"curve", "Curve", "stat_curve", "stat_curve_description"},
}};

// Relies on the enumerators being contiguous, with `PassingPower` first and `Curve` last. A cast
// value such as -1 or 8 fails here, which lets callers turn it away before indexing.
constexpr bool IsKnownStat(PlayerStatType type) {
    return type >= PlayerStatType::PassingPower && type <= PlayerStatType::Curve;
}

}  // namespace pitchmoor
