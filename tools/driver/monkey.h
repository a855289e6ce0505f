#pragma once

#include <map>
#include <optional>
#include <random>
#include <string>

#include "driver/driver.h"

namespace pitchmoor {

/// Taps, drags, types and restarts at random. It throws `DriverError` at a dead end, a skipped matchday or a logged
/// error. The same seed and data folder give the same moves.
class Monkey {
public:
    /// How many moves were made on each screen.
    using Visits = std::map<std::string, int>;

    explicit Monkey(const EngineOptions& options) : _options(options), _dice(options.seed) {}

    Visits Run(int moves);

private:
    void Move();
    void TapSomething();
    void Restart();
    void CheckMatchdays() const;

    int Roll(int sides) { return static_cast<int>(_dice() % static_cast<unsigned>(sides)); }
    Vec2 RandomPoint();

    EngineOptions _options;
    /// Its own, because the game reseeds the global generator.
    std::mt19937 _dice;
    std::optional<Driver> _driver;
};

}  // namespace pitchmoor
