/*
 * Times opening the screens with the most to show, from the menu call to the finished layout. Each
 * benchmark pairs a canvas key with a function that picks the heaviest data: the club with the
 * most league rows or fixtures, or the tournament with the most fixtures. Those functions read the
 * running career, so they are called after it has been created and 90 slots simulated, while the
 * timer is stopped.
 */
#include <algorithm>

#include <benchmark/benchmark.h>

#include "career/game_manager.h"
#include "competitions/schedule_generator_v2.h"
#include "driver/creation_bot.h"
#include "driver/driver.h"
#include "engine/canvas/canvas.h"
#include "shell/navigation.h"
#include "support/sandbox.h"
#include "ui/world/tournament_sections.h"

namespace pitchmoor {
namespace {

// Compares clubs by the given count, and the first in the database wins a tie. The list must not
// be empty, since the result is dereferenced at once.
ScreenData ClubWithMost(std::size_t (*count)(int clubId)) {
    const ClubList& clubs = RuntimeClubs::GetTournamentDatabase()->GetClubs();
    const auto* club =
        *std::ranges::max_element(clubs, {}, [count](const auto* each) { return count(each->GetClubId()); });
    return GameManager::Instance->GetCompatibilityClub(club->GetClubId());
}

ScreenData LargestLeague() {
    return ClubWithMost([](int clubId) { return BuildDomesticLeagueRows(clubId).size(); });
}

ScreenData LongestCalendar() {
    return ClubWithMost(
        [](int clubId) { return ScheduleGeneratorV2::Instance->GetFixturesForTeam(clubId, -1).size(); });
}

// Fixtures are summed over the rounds, so rounds of 8 and 4 count as 12.
ScreenData LargestTournament() {
    const auto fixtures = [](const auto& tournament) {
        std::size_t count = 0;
        for (const auto& round : tournament->GetRounds()) count += round.GetFixtures().size();
        return count;
    };
    const auto& tournaments = ScheduleGeneratorV2::Instance->GetCurrentSeasonSchedule()->GetTournaments();
    return TournamentViewRequest{(*std::ranges::max_element(tournaments, {}, fixtures))->GetTournamentId()};
}

/// The first opening in a run, late in a season: making the rows, filling them and laying them out.
void OpenScreen(benchmark::State& state, CanvasKey screen, ScreenData (*findData)()) {
    for (auto _ : state) {
        state.PauseTiming();
        {
            // Each pass gets its own sandbox and driver, since a second opening in the same run
            // would no longer be a first one.
            Sandbox sandbox;
            Driver driver(sandbox.options);
            CreateCareer(driver);
            for (int order = 0; order < 90; ++order) {
                const TimePoint time = TimePoint::FromOrder(order);
                ScheduleGeneratorV2::Instance->SimulateUnplayedFixturesForSlot(time.week, time.slot);
            }
            const ScreenData data = findData();

            state.ResumeTiming();
            Navigation::Instance->OpenMenu(screen, data);
            Canvas::Instance->UpdateLayout();
            // Stopped before the block ends, so that tearing down the driver and sandbox is not
            // timed.
            state.PauseTiming();
        }
        // Started again because the next pass begins by pausing a running timer.
        state.ResumeTiming();
    }
}

BENCHMARK_CAPTURE(OpenScreen, LeagueTable, CanvasKey::ClubLeagueTable, LargestLeague)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenScreen, Calendar, CanvasKey::ClubCalendar, LongestCalendar)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenScreen, Tournament, CanvasKey::InternationalCalendar, LargestTournament)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pitchmoor
