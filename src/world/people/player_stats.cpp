/*
 * Creates, averages and changes a footballer's attributes, with the constructors and `UpgradeStat`
 * clamping what they store to 0 to 99. The overall rating is built in two steps: `GetGlobalStats`
 * folds the passing pair and the shooting pair into one figure each, and `GetAverageRating` takes
 * the mean of the resulting six.
 */
#include "world/people/player_stats.h"

#include <numeric>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/math/scalar.h"

namespace pitchmoor {
namespace {

constexpr int kSpread = 5;

int ClampStat(int value) {
    return Clamp(value, 0, PlayerStats::kMaxValue);
}

}  // namespace

PlayerStats::PlayerStats(int rating) {
    _values.fill(ClampStat(rating));
}

PlayerStats::PlayerStats(int passingPower, int passingAccuracy, int shotPower, int shotAccuracy, int speed,
                         int leadership, int dribbling, int curve)
    : _values{passingPower, passingAccuracy, shotPower, shotAccuracy, speed, leadership, dribbling, curve} {
    for (int& value : _values) value = ClampStat(value);
}

PlayerStats PlayerStats::DrawAround(int rating) {
    PlayerStats stats;
    // A rating of 97 draws from 92 to 101, and the clamp turns 100 and 101 into 99.
    for (int& value : stats._values) value = ClampStat(Random::Range(rating - kSpread, rating + kSpread));
    return stats;
}

PlayerStatType PlayerStats::GetStatType(std::string_view name) {
    for (int i = 0; i < kPlayerStatCount; ++i) {
        if (kPlayerStatNames[i].displayName == name) return static_cast<PlayerStatType>(i);
    }
    Log::Info("Could not find a PlayerStatType from string {}", name);
    return PlayerStatType::PassingPower;
}

std::array<int, 6> PlayerStats::GetGlobalStats() const {
    const auto [passingPower, passingAccuracy, shotPower, shotAccuracy, speed, leadership, dribbling, curve] = _values;
    // Integer division drops the half, so 70 and 75 give 72. Each half of a pair weighs half as
    // much in the overall rating as speed does.
    return {(passingPower + passingAccuracy) / 2, (shotPower + shotAccuracy) / 2, speed, leadership, dribbling, curve};
}

int PlayerStats::GetAverageRating() const {
    const auto values = GetGlobalStats();
    const int sum = std::accumulate(values.begin(), values.end(), 0);
    // A sum of 423 gives 70.5, which rounds to the even 70.
    return RoundHalfEven(static_cast<float>(sum) / static_cast<float>(values.size()));
}

int PlayerStats::GetStatValue(PlayerStatType type) const {
    return IsKnownStat(type) ? _values[static_cast<std::size_t>(type)] : -1;
}

int PlayerStats::GetStatValueWithItemBoost(PlayerStatType type) const {
    return IsKnownStat(type) ? ClampStat(GetStatValue(type)) : -1;
}

void PlayerStats::UpgradeStat(PlayerStatType type, int amount) {
    // The addition saturates before the clamp, so a huge amount ends at 0 or 99 instead of
    // overflowing.
    if (IsKnownStat(type)) At(type) = ClampStat(SaturatingAdd(At(type), amount));
    OnStatChanged.Raise(*this);
}

}  // namespace pitchmoor
