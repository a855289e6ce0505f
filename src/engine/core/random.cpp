/*
 * Draws from a pcg32 stream unless scripted fractions are waiting; those are used up first and do
 * not advance the stream.
 */
#include "engine/core/random.h"

#include <algorithm>
#include <cstdlib>

#include <pcg_random.hpp>

namespace pitchmoor {

struct RandomGenerator::Bits : pcg32 {};

RandomGenerator::RandomGenerator(std::int64_t seed) : _bits(std::make_unique<Bits>()) {
    Seed(seed);
}

RandomGenerator::~RandomGenerator() = default;

void RandomGenerator::Seed(std::int64_t seed) {
    _bits->seed(static_cast<std::uint64_t>(seed));
}

float RandomGenerator::Value() {
    if (!_script.empty()) return TakeScripted();
    // A float holds 24 bits exactly, so the largest draw gives exactly 1.
    constexpr float kLargest24Bits = 0xffffff;
    return static_cast<float>((*_bits)() >> 8) / kLargest24Bits;
}

int RandomGenerator::Range(int min, int max) {
    if (min == max) return min;
    const std::int64_t span = std::abs(std::int64_t{max} - min);
    // Scales 32 random bits to the span and keeps the upper half: a draw of 2^31 with span 10
    // gives 5. A scripted 1 is capped at `span - 1`.
    const std::int64_t offset =
        _script.empty() ? static_cast<std::int64_t>((std::uint64_t{(*_bits)()} * span) >> 32)
                        : std::min(static_cast<std::int64_t>(TakeScripted() * static_cast<double>(span)), span - 1);
    // Reversed bounds count down: `Range(5, 2)` gives 5, 4 or 3.
    return static_cast<int>(min < max ? min + offset : min - offset);
}

void RandomGenerator::Script(std::span<const float> fractions) {
    // Stored backwards, so that `pop_back` yields the first fraction first.
    _script.assign(std::rbegin(fractions), std::rend(fractions));
}

float RandomGenerator::TakeScripted() {
    const float fraction = _script.back();
    _script.pop_back();
    return fraction;
}

}  // namespace pitchmoor
