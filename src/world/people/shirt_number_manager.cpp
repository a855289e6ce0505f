/*
 * Hands out shirt numbers by walking a pool in ascending order and giving each entry one roll
 * against its odds. A number taken stays out until the next `ResetAvailableShirtNumbers`.
 */
#include "world/people/shirt_number_manager.h"

#include "engine/core/random.h"

namespace pitchmoor {
namespace {

constexpr int kLowest = 2;
constexpr int kLowestPooled = 7;
constexpr int kHighestFavourite = 11;
constexpr int kHighest = 98;

constexpr float kFavouriteOdds = 0.2f;
constexpr float kOrdinaryOdds = 0.1f;

}  // namespace

void ShirtNumberManager::ResetAvailableShirtNumbers() {
    _availableShirtNumbers.clear();
    for (int number = kLowestPooled; number <= kHighest; ++number) {
        _availableShirtNumbers.push_back({number, number <= kHighestFavourite ? kFavouriteOdds : kOrdinaryOdds});
    }
}

int ShirtNumberManager::PickRandomNumber() {
    for (auto entry = _availableShirtNumbers.begin(); entry != _availableShirtNumbers.end(); ++entry) {
        // 7 is taken with a chance of 0.2, and 8 with 0.8 * 0.2 = 0.16.
        if (Random::Value() > entry->Odds) continue;
        const int number = entry->ShirtNumber;
        // Erasing invalidates `entry`, so the number is copied out first.
        _availableShirtNumbers.erase(entry);
        return number;
    }
    return PickAnyNumber();
}

int ShirtNumberManager::PickAnyNumber() {
    return Random::Range(kLowest, kHighest + 1);
}

}  // namespace pitchmoor
