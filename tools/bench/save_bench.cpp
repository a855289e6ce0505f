/*
 * Times writing and reading the save of a career that has been simulated up to week 45 of season 1
 * or season 20. The helper class starts an engine, creates a player, steps the clock to the wanted
 * week and saves once. Each benchmark then repeats only the save or the load, and finally reports
 * the file size and the first error, if there is one.
 */
#include <benchmark/benchmark.h>

#include "career/add_career.h"
#include "career/create_player_settings.h"
#include "career/game_manager.h"
#include "career/save/save_manager.h"
#include "engine/core/scene.h"
#include "engine/io/files.h"
#include "support/sandbox.h"

namespace pitchmoor {
namespace {

constexpr int kLateWeek = 45;

/// A saved career in the shipped world, late in the given season.
class LateCareer {
public:
    explicit LateCareer(int season) {
        AddCareer(Scene::Root());
        GameManager::Instance->CreateMyPlayer({.FirstName = "Joe", .LastName = "Bloggs"});
        TimeController& clock = *TimeController::Instance;
        // Both halves must be false to stop: for season 20, week 46 of season 19 goes on because
        // the season is still too low.
        while (clock.GetSeason() < season || clock.GetWeek() < kLateWeek) {
            _engine.Step();
            clock.InitializeMatchday(/*simAllGames=*/true);  // No request, so no save after each step.
        }
        // Gives LoadCareer a file to read, as its own loop does not save.
        SaveManager::Instance->SaveData(/*showNotification=*/false);
    }

    void Report(benchmark::State& state) const {
        state.counters["file_bytes"] = static_cast<double>(Files::Read("career0.pm").value().size());
        if (!_sandbox.errors.empty()) state.SkipWithError(_sandbox.errors.front().c_str());
    }

private:
    Sandbox _sandbox;
    // Built from the sandbox's options, so it must stay declared after the sandbox; it is also
    // destroyed before it.
    Engine _engine{_sandbox.options};
};

void SaveCareer(benchmark::State& state) {
    const LateCareer career(static_cast<int>(state.range(0)));
    for (auto _ : state) SaveManager::Instance->SaveData(/*showNotification=*/false);
    career.Report(state);
}
BENCHMARK(SaveCareer)->ArgName("season")->Arg(1)->Arg(20)->Iterations(30)->Unit(benchmark::kMillisecond);

void LoadCareer(benchmark::State& state) {
    const LateCareer career(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        if (!SaveManager::Instance->LoadGame(0)) state.SkipWithError("The save was refused.");
    }
    career.Report(state);
}
BENCHMARK(LoadCareer)->ArgName("season")->Arg(1)->Arg(20)->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pitchmoor
