#pragma once

#include <array>
#include <cstdint>

namespace pitchmoor {

/// How long steps took, in milliseconds. It keeps counts by size, so that a whole career costs no memory.
class StepTimes {
public:
    void Add(double milliseconds);

    /// At most 5 % too high.
    double Percentile(double percent) const;
    double GetMax() const { return _max; }

private:
    std::array<std::int64_t, 400> _counts{};
    std::int64_t _total = 0;
    double _max = 0;
};

}  // namespace pitchmoor
