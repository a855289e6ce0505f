#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/signal.h"
#include "world/people/player_stat_type.h"

namespace pitchmoor {

/// A footballer's eight attributes, each 0..99.
class PlayerStats {
public:
    static constexpr int kMaxValue = 99;
    static inline Signal<const PlayerStats&> OnStatChanged;

    PlayerStats() : PlayerStats(kDefaultValue) {}
    explicit PlayerStats(int rating);
    PlayerStats(int passingPower, int passingAccuracy, int shotPower, int shotAccuracy, int speed, int leadership,
                int dribbling, int curve);
    /// Draws each attribute from 5 below the rating to 4 above it.
    static PlayerStats DrawAround(int rating);

    /// From a display name such as "Shot Power"; an unknown one is logged and gives the first attribute.
    static PlayerStatType GetStatType(std::string_view name);

    /// Passing, shooting, speed, leadership, dribbling and curve.
    std::array<int, 6> GetGlobalStats() const;
    /// The overall rating.
    int GetAverageRating() const;

    // These give -1 for a value outside the enumeration.
    int GetStatValue(PlayerStatType type) const;
    /// The attribute and what items add to it, which is always 0.
    std::pair<int, int> GetStatValue(PlayerStatType type, bool /*includeItem*/) const {
        return {GetStatValue(type), 0};
    }
    int GetStatValueWithItemBoost(PlayerStatType type) const;

    /// The amount may be negative. Raises `OnStatChanged` even when nothing changes.
    void UpgradeStat(PlayerStatType type, int amount);

    template <class Archive>
    void Fields(Archive& field) {
        field("_passingPower", At(PlayerStatType::PassingPower));
        field("_passingAccuracy", At(PlayerStatType::PassingAccuracy));
        field("_shotPower", At(PlayerStatType::ShotPower));
        field("_shotAccuracy", At(PlayerStatType::ShotAccuracy));
        field("_speed", At(PlayerStatType::Speed));
        field("_leadership", At(PlayerStatType::Leadership));
        field("_dribbling", At(PlayerStatType::Dribbling));
        field("_curve", At(PlayerStatType::Curve));
    }

private:
    static constexpr int kDefaultValue = 30;

    int& At(PlayerStatType type) { return _values[static_cast<std::size_t>(type)]; }

    std::array<int, kPlayerStatCount> _values{};
};

}  // namespace pitchmoor
