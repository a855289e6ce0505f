/*
 * Times whole seasons of the competition engine, in the shipped world and in one of twice its
 * size. The doubled world is made in memory: a replacement file reader lists each file a second
 * time and gives that copy new ids. One runner plays the seasons in turn, so each pass starts from
 * the state the last one left. Beside each season a bare loop draws as many scores, and the ratio
 * of the two shows what everything around the draws costs.
 */
#include <chrono>
#include <set>
#include <string>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "competitions/schedule_simulation_service.h"
#include "engine/core/scene.h"
#include "engine/io/resources.h"
#include "support/sandbox.h"
#include "support/season_runner.h"
#include "world/reference/world_loader.h"

namespace pitchmoor {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kTwinPrefix = "twin/";
constexpr int kTwinIdOffset = 1'000'000;
/// About a career.
constexpr int kSeasons = 20;

/// Changes every id in a world file, and every reference to one.
void GiveNewIds(Json& value, bool holdsIds = false) {
    // Keys whose values are ids or refer to them. A reference under a key not listed here would
    // keep pointing into the first world.
    static const std::set<std::string> kIdKeys = {"id",
                                                  "nation",
                                                  "clubs",
                                                  "manualClub",
                                                  "fallbackClubs",
                                                  "sourceNation",
                                                  "sourceLeague",
                                                  "sourceCup",
                                                  "sourceTournament",
                                                  "targetTournament",
                                                  "deferredDependencyTournament"};
    if (value.is_object()) {
        // The flag is decided anew by each member's key, so an object inside a list of ids is not
        // changed wholesale.
        for (auto& [key, member] : value.items()) GiveNewIds(member, kIdKeys.contains(key));
    } else if (value.is_array()) {
        // Elements take the flag of their list: clubs [3, 4] become [1000003, 1000004].
        for (auto& element : value) GiveNewIds(element, holdsIds);
    } else if (holdsIds) {
        // Text gets a suffix, so league becomes league_2, and numbers get the offset. A shipped
        // numeric id as large as the offset could collide with a twin.
        value = value.is_string() ? Json(value.get<std::string>() + "_2") : Json(value.get<int>() + kTwinIdOffset);
    }
}

/// The files of the shipped world with a twin of it alongside.
std::string ReadDoubledWorld(const std::string& path) {
    // A twin has no file of its own: twin/a.json reads world/a.json and renumbers it in memory.
    const bool isTwin = path.starts_with(kTwinPrefix);
    const std::string text = Resources::Read("world/" + path.substr(isTwin ? kTwinPrefix.size() : 0));
    if (!isTwin && path != "world.json") return text;
    Json file = Json::parse(text);
    if (isTwin) {
        GiveNewIds(file);
    } else {
        // Walks a copy, because appending to the list being walked would invalidate its iterators.
        for (const std::string listed : Json(file["files"])) file["files"].push_back(std::string(kTwinPrefix) + listed);
    }
    return file.dump();
}

template <class Work>
double TimeInSeconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Ratings run from 60 to 72 at home and from 60 to 70 away, so i = 13 gives 60 against 62. Each
// fixture takes two draws, one for each side.
void DrawScores(int fixtures) {
    for (int i = 0; i < fixtures; ++i) {
        const int home = 60 + i % 13;
        const int away = 60 + i % 11;
        benchmark::DoNotOptimize(ScheduleSimulationService::RollGoals(home, away, /*atHome=*/true));
        benchmark::DoNotOptimize(ScheduleSimulationService::RollGoals(away, home, /*atHome=*/false));
    }
}

/// Simulating, resolving, rolling over and generating, against a loop that only draws as many scores.
void WholeSeason(benchmark::State& state) {
    const Sandbox sandbox;
    const Engine engine(sandbox.options);
    const auto world = state.range(0) == 1 ? LoadTournamentDatabase() : LoadTournamentDatabase(ReadDoubledWorld);
    auto& runner = Scene::Root().AddChild().Add<SeasonRunner>(world, LoadShippedClubRatings());
    runner.engine.GenerateSeasonSchedule();

    double seasonSeconds = 0;
    double bareSeconds = 0;
    int fixtures = 0;
    for (auto _ : state) {
        double seconds = TimeInSeconds([&] { runner.PlaySeason(); });
        // Read between the two timed parts, so that the count is not part of the season's time.
        fixtures = runner.engine.GetPlayedFixtureCount();
        seconds += TimeInSeconds([&] { runner.RollOver(); });
        // Manual time keeps the bare loop below out of the reported figure.
        state.SetIterationTime(seconds);
        seasonSeconds += seconds;
        bareSeconds += TimeInSeconds([&] { DrawScores(fixtures); });
    }
    if (!sandbox.errors.empty()) state.SkipWithError(sandbox.errors.front().c_str());
    state.counters["fixtures"] = fixtures;
    state.counters["bare_loop_ms"] = benchmark::Counter(bareSeconds * 1000, benchmark::Counter::kAvgIterations);
    // Both sums cover the same passes: 6 seconds of seasons over 2 seconds of drawing gives 3.
    state.counters["times_bare_loop"] = seasonSeconds / bareSeconds;
}
BENCHMARK(WholeSeason)
    ->ArgName("worlds")
    ->Arg(1)
    ->Arg(2)
    ->Iterations(kSeasons)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pitchmoor
