/*
 * Turns a rating and a style into starting stats by adding the style's fixed offset to the rating
 * for each stat, or by drawing around the rating for `Random`.
 */
#include "career/create_player_settings.h"

#include <array>
#include <tuple>

namespace pitchmoor {
namespace {

/// What a style adds to the rating, in the order of `PlayerStatType`.
using Offsets = std::array<int, kPlayerStatCount>;

constexpr int kLow = -3;
constexpr int kHigh = 15;

Offsets OffsetsOf(PlayerStyle style) {
    switch (style) {
        case PlayerStyle::Dribbler: return {kLow, kLow, kLow, kLow, 5, kLow, 10, kLow};
        case PlayerStyle::PowerShooter: return {0, kLow, kHigh, kLow, kLow, kLow, kLow, kLow};
        case PlayerStyle::Speedster: return {kLow, kLow, kLow, kLow, kHigh, kLow, 0, kLow};
        case PlayerStyle::Leader: return {kLow, kLow, kLow, kLow, kLow, kHigh, kLow, kLow};
        case PlayerStyle::Maestro: return {kHigh, kHigh, kLow, kLow, kLow, kLow, kLow, 0};
        case PlayerStyle::Knuckleballer: return {kLow, kLow, kLow, 0, kLow, kLow, kLow, kHigh};
        // All zeros, so an `AllRounder` has every stat equal to the rating.
        default: return {};
    }
}

}  // namespace

PlayerStats CalculateStartingStats(int rating, PlayerStyle playerStyle) {
    if (playerStyle == PlayerStyle::Random) return PlayerStats::DrawAround(rating);
    Offsets values = OffsetsOf(playerStyle);
    for (int& value : values) value += rating;
    // Spreads the array into separate constructor arguments, so its order must match theirs. A
    // `Dribbler` at 40 passes 37, 37, 37, 37, 45, 37, 50, 37.
    return std::make_from_tuple<PlayerStats>(values);
}

}  // namespace pitchmoor
