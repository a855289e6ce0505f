#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/singleton.h"

namespace pitchmoor {

/// A seeded stream of random numbers that is the same on every machine.
class RandomGenerator {
public:
    explicit RandomGenerator(std::int64_t seed);
    ~RandomGenerator();

    void Seed(std::int64_t seed);

    /// 0 to 1, both included.
    float Value();
    /// `min` to `max - 1`; `min` when the two are equal.
    int Range(int min, int max);
    /// `min` to `max`, both included.
    float Range(float min, float max) { return min + (max - min) * Value(); }

    /// Decides the next draws, each as a fraction of its range: 0 gives the lowest result and 1 the highest.
    void Script(std::initializer_list<float> fractions) { Script(std::span(fractions.begin(), fractions.size())); }
    void Script(std::span<const float> fractions);

private:
    struct Bits;

    float TakeScripted();

    std::unique_ptr<Bits> _bits;
    std::vector<float> _script;
};

/// The global generator.
class Random : public Singleton<Random> {
public:
    explicit Random(std::int64_t seed) : _generator(seed) {}

    static void Seed(std::int64_t seed) { Generator().Seed(seed); }
    static float Value() { return Generator().Value(); }
    static int Range(int min, int max) { return Generator().Range(min, max); }
    static float Range(float min, float max) { return Generator().Range(min, max); }

    /// One element of a list that is not empty.
    template <class List>
    static decltype(auto) Pick(List& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

    static RandomGenerator& Generator() { return Instance->_generator; }

private:
    RandomGenerator _generator;
};

}  // namespace pitchmoor
