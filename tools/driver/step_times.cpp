/*
 * Counts step times in buckets whose upper bounds grow by 5 %, and reads percentiles back from
 * those counts.
 */
#include "driver/step_times.h"

#include <algorithm>

#include "engine/math/scalar.h"

namespace pitchmoor {
namespace {

// Bucket n holds the times up to kShortest * kGrowth^n.
constexpr double kShortest = 1e-4;
constexpr double kGrowth = 1.05;

}  // namespace

void StepTimes::Add(double milliseconds) {
    // For 1 ms, log(10000) / log(1.05) is about 188.8, hence bucket 189 with a bound near 1.011
    // ms.
    const int bucket = CeilToInt(std::log(milliseconds / kShortest) / std::log(kGrowth));
    ++_counts[Clamp(bucket, 0, static_cast<int>(_counts.size()) - 1)];
    ++_total;
    _max = std::max(_max, milliseconds);
}

double StepTimes::Percentile(double percent) const {
    double wanted = static_cast<double>(_total) * percent / 100;
    for (std::size_t bucket = 0; bucket < _counts.size(); ++bucket) {
        wanted -= static_cast<double>(_counts[bucket]);
        // Capping at _max also yields 0 when nothing was added.
        if (wanted <= 0) return std::min(kShortest * std::pow(kGrowth, bucket), _max);
    }
    return _max;
}

}  // namespace pitchmoor
