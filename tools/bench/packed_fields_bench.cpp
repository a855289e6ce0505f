/*
 * Measures packing a vector of rows and compressing it, and reversing both steps, with the sizes
 * before and after compression as counters. The rows come from a generator with its default seed,
 * so each run works on the same data. One field template describes a row for both directions.
 */
#include <random>

#include <benchmark/benchmark.h>

#include "engine/io/compression.h"
#include "engine/io/packed_fields.h"

namespace pitchmoor {
namespace {

constexpr int kRows = 20'000;

/// About as large as a saved fixture, and as varied.
struct Row {
    std::string id;
    std::string competition;
    std::array<int, 10> numbers{};
    bool played = false;

    template <class Archive>
    void Fields(Archive& field) {
        // One name for each element of numbers, in index order; with more than ten, the loop below
        // would read past the array.
        constexpr std::array kNames = {"_homeClubId", "_awayClubId", "_homeScore",  "_awayScore",     "_weekIndex",
                                       "_roundIndex", "_groupIndex", "_stageIndex", "_homePenalties", "_awayPenalties"};
        field("_fixtureId", id);
        field("_competitionId", competition);
        for (std::size_t i = 0; i < kNames.size(); ++i) field(kNames[i], numbers[i]);
        field("_isPlayed", played);
    }
};

std::vector<Row> MakeRows() {
    std::minstd_rand generator;
    const auto below = [&](int limit) { return static_cast<int>(generator() % limit); };
    std::vector<Row> rows;
    for (int i = 0; i < kRows; ++i) {
        // A competition holds 380 rows, or 38 weeks of ten, so row 385 is in competition 1 and its
        // week index is 385 / 10 % 38 = 0.
        const std::string competition = "northern_league_" + std::to_string(i / 380);
        // Six of the ten numbers are given and the rest stay zero.
        rows.push_back({competition + "_fixture_" + std::to_string(i),
                        competition,
                        {below(1000), below(1000), below(5), below(5), i / 10 % 38, i / 10 % 38},
                        below(2) == 0});
    }
    return rows;
}

void PackAndCompress(benchmark::State& state) {
    const auto rows = MakeRows();
    for (auto _ : state) benchmark::DoNotOptimize(Compress(Pack(rows)));
    state.counters["packed_bytes"] = static_cast<double>(Pack(rows).size());
    state.counters["file_bytes"] = static_cast<double>(Compress(Pack(rows)).size());
}
BENCHMARK(PackAndCompress)->Unit(benchmark::kMillisecond);

void DecompressAndUnpack(benchmark::State& state) {
    const std::string file = Compress(Pack(MakeRows()));
    for (auto _ : state) {
        // Declared inside the loop so that each pass starts from an empty vector and pays for
        // filling it.
        std::vector<Row> rows;
        Unpack(Decompress(file), rows);
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(DecompressAndUnpack)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pitchmoor
