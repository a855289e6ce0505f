/*
 * Gives schedule tests a world, a runner and its engine, with helpers to define tournaments and
 * look into the generated schedule. Tests add leagues and cups first and then generate the season,
 * because the lookups read the engine's current schedule.
 */
#pragma once

#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/engine_test.h"
#include "support/season_runner.h"
#include "support/world_builder.h"

namespace pitchmoor {

/// A small world that a test fills in before it generates the first season.
class ScheduleTest : public EngineTest {
protected:
    using Lines = std::vector<std::string>;

    /// Equally strong clubs, paired in the order of their ids.
    LeagueTournamentDefinitionSO& League(const std::string& id, int clubCount, int tier = 0) {
        auto& league = world.League(id, nation, tier, std::vector(clubCount, kDefaultClubRating));
        // Without shuffling, the fixtures are the same on each run and tests can name them by
        // index.
        league._shuffleTeams = false;
        return league;
    }
    KnockoutTournamentDefinitionSO& Cup(const std::string& id, const LeagueTournamentDefinitionSO& league,
                                        int clubCount) {
        return world.Cup(id, nation, {WorldBuilder::Positions(league, 1, clubCount)});
    }

    const TournamentScheduleState& Tournament(const std::string& id) const {
        const auto* tournament = engine.GetCurrentSeasonSchedule()->GetTournamentById(id);
        // Names the missing tournament in the failure instead of dereferencing null.
        if (!tournament) throw std::out_of_range(id + " is not in the schedule");
        return *tournament;
    }
    /// "Semi-final, week 3: 2" for a round of two fixtures.
    Lines Outline(const std::string& id) const {
        Lines lines;
        for (const auto& round : Tournament(id).GetRounds()) {
            lines.push_back(
                fmt::format("{}, week {}: {}", round.GetStageName(), round.GetWeek(), round.GetFixtures().size()));
        }
        return lines;
    }
    PlayableFixtureContext Context(const std::string& id, int round, int fixture = 0) const {
        // The round is an index from 0, not a week. Each leg is a round of its own, and an index
        // out of range throws.
        const auto& held = Tournament(id).GetRounds().at(round);
        return {Tournament(id), held, held.GetFixtures().at(fixture), engine.GetDatabase()};
    }

    // Declared first because the nation, the runner and through it the engine are built from it.
    WorldBuilder world;
    NationDefinitionSO& nation = world.Nation("Albion");
    SeasonRunner& runner = Spawn<SeasonRunner>(world.database);
    ScheduleGeneratorV2& engine = runner.engine;
};

}  // namespace pitchmoor
