/*
 * Turns an attribute's value into the price of its next upgrade, and a rating difference into the
 * price of a forced transfer. The prices come from authored curves, with limits here that hold
 * whatever the curves return.
 */
#include "career/misc_settings.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/math/scalar.h"
#include "engine/text/formats.h"
#include "world/people/player_stats.h"

namespace pitchmoor {
namespace {

constexpr float kSalaryCostUnit = 2000;
constexpr float kMinSalaryCost = 100;
constexpr int kMinGemCost = 1;
constexpr int kMaxGemCost = 9999;

float ShareOfMax(int value) {
    // The cast comes before the division; integers would give 0 for every value below the maximum.
    return static_cast<float>(value) / PlayerStats::kMaxValue;
}

}  // namespace

int MiscSettings::GetSalaryCost(int value) const {
    // A curve result of 0.5 costs 1000, while 0.03 would give 60 and is raised to 100.
    return FloorToInt(std::max(_alternateStatSalaryCostCurve(ShareOfMax(value)) * kSalaryCostUnit, kMinSalaryCost));
}

int MiscSettings::GetGemCost(int value) const {
    return Clamp(FloorToInt(_statGemCostCurve(ShareOfMax(value))), kMinGemCost, kMaxGemCost);
}

int MiscSettings::GetForceTransferGemCost(int ratingDifference) const {
    return std::max(RoundHalfEven(ForceTransferGemCostCurve(static_cast<float>(ratingDifference))), 0);
}

void MiscSettings::CalculateStatMaxingCost() const {
    constexpr int kFrom = 30;
    constexpr int kPointsPerGemUpgrade = 5;
    constexpr int kSamples[] = {30, 50, 75, 90};

    std::int64_t money = 0;
    // Adds up 69 single steps, from 30 to 98, the last one reaching 99.
    for (int value = kFrom; value < PlayerStats::kMaxValue; ++value) money += GetSalaryCost(value);
    Log::Info("Total salary cost to boost one stat to 99 rating: {}", FormatMoney(money));
    for (const int value : kSamples) Log::Info("Cost for +1 at {}: {}", value, FormatMoney(GetSalaryCost(value)));
    Log::Info("Total salary cost to boost all stats to 99 rating: {}", FormatMoney(money * kPlayerStatCount));

    std::int64_t gems = 0;
    // Gem upgrades give five points each, so this adds 14 prices, at 30, 35 and so on up to 95.
    for (int value = kFrom; value < PlayerStats::kMaxValue; value += kPointsPerGemUpgrade) gems += GetGemCost(value);
    Log::Info("Total gem cost to boost one stat to 99 rating: {}", FormatCount(gems));
    for (const int value : kSamples) Log::Info("Cost for +5 at {}: {} gems", value, GetGemCost(value));
    Log::Info("Total gem cost to boost all stats to 99 rating: {}", FormatCount(gems * kPlayerStatCount));
}

}  // namespace pitchmoor
