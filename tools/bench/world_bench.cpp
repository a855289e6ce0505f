#include <benchmark/benchmark.h>

#include "support/sandbox.h"
#include "world/reference/world_loader.h"

namespace pitchmoor {
namespace {

/// Part of every start-up; should stay under 50 ms.
void LoadAndValidateWorld(benchmark::State& state) {
    Sandbox sandbox;
    const Engine engine(sandbox.options);
    for (auto _ : state) {
        ValidationMessages messages;
        if (!LoadTournamentDatabase()->TryValidate(messages)) state.SkipWithError(messages.front().c_str());
    }
}
BENCHMARK(LoadAndValidateWorld)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pitchmoor
