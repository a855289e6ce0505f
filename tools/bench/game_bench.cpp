#include <fstream>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "driver/bot.h"
#include "driver/creation_bot.h"
#include "driver/moment_trial.h"
#include "support/sandbox.h"

namespace pitchmoor {
namespace {

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmRSS:") {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

/// What the game's allocations hold now, without what the allocator keeps in reserve.
double HeapMegabytes() {
    return static_cast<double>(mallinfo2().uordblks) / (1024 * 1024);
}

/// A step of the whole game while the bot plays moments: controls, figures, ball and physics.
void MomentStep(benchmark::State& state) {
    Sandbox sandbox;
    Driver driver(sandbox.options);
    CreateCareer(driver);
    for (auto _ : state) {
        double milliseconds = 0;
        int steps = 0;
        driver.onStepTimed = [&](double step) {
            milliseconds += step;
            ++steps;
        };
        MomentTrial{.count = 100}.Run(driver);
        driver.onStepTimed = nullptr;
        state.SetIterationTime(milliseconds / steps / 1000);
    }
}
BENCHMARK(MomentStep)->Iterations(3)->UseManualTime()->Unit(benchmark::kMicrosecond);

void StartToTitle(benchmark::State& state) {
    Sandbox sandbox;
    std::optional<Driver> driver(sandbox.options);
    CreateCareer(*driver);
    for (auto _ : state) {
        state.PauseTiming();
        driver.reset();
        state.ResumeTiming();
        driver.emplace(sandbox.options);
        driver->WaitUntil([&] { return driver->CanTap("continue"); }, 10);
    }
}
BENCHMARK(StartToTitle)->Iterations(10)->Unit(benchmark::kMillisecond);

/// Twenty simulated seasons. Run it alone for the memory figures, which are taken as a season ends.
void WholeCareer(benchmark::State& state) {
    for (auto _ : state) {
        Sandbox sandbox;
        Driver driver(sandbox.options);
        CreateCareer(driver);
        Bot bot(driver, /*playsMatches=*/false);
        bot.PlaySeasons(2);
        state.counters["season2MB"] = ResidentMegabytes();
        state.counters["heap2MB"] = HeapMegabytes();
        const StepTimes steps = bot.PlaySeasons(18).stepMs;
        state.counters["season20MB"] = ResidentMegabytes();
        state.counters["heap20MB"] = HeapMegabytes();
        state.counters["stepP99Ms"] = steps.Percentile(99);
        state.counters["stepMaxMs"] = steps.GetMax();
    }
}
BENCHMARK(WholeCareer)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace pitchmoor
