/*
 * Adds up lists of totals and turns a rating sum into an average per game.
 */
#include "world/statistics.h"

#include "engine/math/scalar.h"

namespace pitchmoor {
namespace {

constexpr float kLowestRating = 1;
constexpr float kHighestRating = 10;

}  // namespace

Statistics::Statistics(const std::vector<Statistics>& list) {
    for (const Statistics& each : list) {
        _gamesPlayed += each._gamesPlayed;
        _goals += each._goals;
        _assists += each._assists;
        _rating += each._rating;
    }
}

float Statistics::GetAverageRating() const {
    if (_gamesPlayed == 0) return 0;
    // The sum and the game count are set separately, so the quotient can leave the scale: 24 over
    // 2 games gives 10, not 12.
    return Clamp(_rating / static_cast<float>(_gamesPlayed), kLowestRating, kHighestRating);
}

}  // namespace pitchmoor
