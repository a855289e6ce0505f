/*
 * Plays the shipped world through ten seasons and checks that its fixtures, tables and club
 * movements hold together and that its scores look like football. Within a season the order
 * matters: the finished schedule is read first, which fills the lists of clubs due elsewhere, then
 * the runner rolls over, and the new schedule is compared with those lists, which are emptied on
 * the way. League results pile up over the seasons and are judged at the end. A second test fixes
 * the continental rating gains and checks what one rollover adds to the qualifiers.
 */
#include <algorithm>
#include <set>

#include <gmock/gmock.h>

#include "competitions/continental_competition.h"
#include "competitions/league_outcomes.h"
#include "competitions/placings.h"
#include "competitions/standings.h"
#include "support/engine_test.h"
#include "support/season_runner.h"
#include "world/club.h"
#include "world/reference/world_loader.h"
#include "world/season_result.h"

namespace pitchmoor {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;

// Also the divisor of the champions' averages, so the leagues must be read exactly this many
// times.
constexpr int kSeasons = 10;
// Keys into championsPointsPerGame. An id that no league uses would read as 0 there and fail the
// lower bound.
constexpr std::array kStrongestLeagues = {"england_league_1", "spain_league_1", "germany_league_1", "italy_league_1",
                                          "france_league_1"};

// The pointers lead into the tournament's own rounds, so use them before the schedule is replaced.
std::vector<const ScheduledFixtureState*> FixturesOf(const TournamentScheduleState& tournament) {
    std::vector<const ScheduledFixtureState*> fixtures;
    for (const auto& round : tournament.GetRounds()) {
        for (const auto& fixture : round.GetFixtures()) fixtures.push_back(&fixture);
    }
    return fixtures;
}

class ShippedWorldSeasons : public EngineTest {
protected:
    // Looked up anew on each call, so the same helpers read the old season before RollOver and the
    // new one after it. A schedule must have been generated first, because the pointer is not
    // checked.
    const SeasonScheduleState& Schedule() const { return *runner.engine.GetCurrentSeasonSchedule(); }

    bool PlaysIn(const ClubDefinitionSO& club, const TournamentDefinitionSO& tournament) const {
        return std::ranges::count(Schedule().GetTournamentsOfClub(club.GetClubId()), tournament.GetTournamentId(),
                                  &TournamentScheduleState::GetTournamentId) > 0;
    }

    // Compares two yes-or-no answers, so it works both ways: a competition that is due must exist
    // and be finished, and one that is not due must be absent or unfinished.
    void ExpectEveryDueCompetitionFinished() const {
        for (const auto* definition : world->GetTournaments()) {
            const auto* tournament = Schedule().GetTournamentById(definition->GetTournamentId());
            EXPECT_EQ(tournament && tournament->IsFinished(), definition->IsActiveInSeason(runner.season))
                << definition->GetTournamentId();
        }
    }

    // A club may appear once at a given time point. The set refuses a second equal pair of time
    // and club id, whichever competitions the two fixtures belong to.
    void ExpectNobodyPlayedTwiceAtOnce() const {
        std::set<std::pair<TimePoint, int>> appearances;
        for (const auto& tournament : Schedule().GetTournaments()) {
            for (const auto* fixture : FixturesOf(*tournament)) {
                for (const int clubId : {fixture->GetHomeClubId(), fixture->GetAwayClubId()}) {
                    ASSERT_TRUE(appearances.emplace(fixture->GetTimePoint(), clubId).second) << fixture->GetFixtureId();
                }
            }
        }
    }

    /// Checks the leagues' sizes, counts their results and notes where their clubs are due next season.
    void ReadLeagues() {
        for (const auto* league : world->GetLeagueTournaments()) {
            const auto fixtures = FixturesOf(*Schedule().GetTournamentById(league->GetTournamentId()));
            const auto table = ScheduleStandingsService::BuildStandings(fixtures, *world);
            // The table is built from the fixtures, so a club that was left out of them shows up
            // here as a missing row.
            EXPECT_EQ(table.size(), league->GetClubs().size()) << league->GetTournamentId();
            for (const auto* fixture : fixtures)
                homeSides.UpdateStats(fixture->GetHomeGoals(), fixture->GetAwayGoals());
            // Each fixture is a game for two clubs: 380 fixtures among 20 clubs make 2 * 380 / 20
            // = 38 games each.
            const double gamesEach = 2.0 * static_cast<double>(fixtures.size()) / static_cast<double>(table.size());
            // Adds one season's share of the average: 95 points in 38 games is 2.5 a game, which
            // adds 0.25.
            championsPointsPerGame[league->GetTournamentId()] += table.front().Points / gamesEach / kSeasons;

            for (const auto& outcome :
                 LeagueOutcomeService::EvaluateLeagueOutcomes(*league, GetClubsOfTable(*world, table))) {
                // Entering a play-off settles nothing yet, so such outcomes are passed over here;
                // ReadPlayoffs notes the clubs that move because of one.
                if (outcome.Rule->UsesTargetLeagueTier()) {
                    dueTiers.emplace_back(outcome.Club, outcome.Rule->GetTargetLeagueTier());
                } else if (!outcome.Rule->IsPlayoffEntryRule()) {
                    duePlaces.emplace_back(outcome.Club, outcome.Rule->GetTargetTournament());
                }
            }
        }
    }

    // Final positions count from 1 and placings from 0, so a rule for position 1 takes the winner
    // at index 0. A tournament with such a rule but no placings makes value() throw, hence the
    // check for finished competitions beforehand.
    void ReadPlayoffs() {
        for (const auto& tournament : Schedule().GetTournaments()) {
            for (const auto& rule : world->GetTournamentById(tournament->GetTournamentId())->GetResultRules()) {
                if (!rule.UsesTargetLeagueTier()) continue;
                dueTiers.emplace_back(
                    TryGetTournamentPlacings(*world, *tournament).value().at(rule.GetFinalPosition() - 1),
                    rule.GetTargetLeagueTier());
            }
        }
    }

    void ExpectClubsWhereTheyAreDue() {
        // The exchange leaves the member empty, so next season's list does not start with last
        // season's clubs.
        for (const auto& [club, tier] : std::exchange(dueTiers, {})) {
            EXPECT_TRUE(PlaysIn(*club, *world->GetLeagueTournamentsForNation(club->GetNation()).at(tier)))
                << club->GetClubName();
        }
        // A club that earned two places takes the better.
        for (const auto& [club, target] : std::exchange(duePlaces, {})) {
            // The target itself passes this test, and so does another competition of the same
            // scope with an equal or higher priority.
            const auto isAsGood = [&, &club = club, &target = target](const TournamentDefinitionSO* other) {
                return other->GetScope() == target->GetScope() && other->GetPriority() >= target->GetPriority() &&
                       PlaysIn(*club, *other);
            };
            EXPECT_TRUE(std::ranges::any_of(world->GetTournaments(), isAsGood)) << club->GetClubName();
        }
        // The other direction: whoever the engine lists as qualified must really have been drawn
        // into that competition.
        for (const auto* tournament : world->GetTournaments()) {
            for (const auto* club : runner.engine.GetRuntimeQualifiedClubs(tournament->GetTournamentId())) {
                EXPECT_TRUE(PlaysIn(*club, *tournament))
                    << club->GetClubName() << " in " << tournament->GetTournamentId();
            }
        }
    }

    // Declared before the runner, whose initializer uses it; members are initialized in order of
    // declaration.
    const std::shared_ptr<const TournamentDatabaseSO> world = LoadTournamentDatabase();
    SeasonRunner& runner = Spawn<SeasonRunner>(world, LoadShippedClubRatings());
    // League matches from the home side's view, so its wins are home wins and its goals conceded
    // are the visitors'.
    SeasonResult homeSides;
    std::map<std::string, double> championsPointsPerGame;
    // Filled from leagues and play-offs before the rollover, read and emptied after it.
    std::vector<std::pair<const ClubDefinitionSO*, int>> dueTiers;
    std::vector<std::pair<const ClubDefinitionSO*, const TournamentDefinitionSO*>> duePlaces;
};

TEST_F(ShippedWorldSeasons, TenSeasonsArePlayedOutAndLookLikeFootball) {
    runner.engine.GenerateSeasonSchedule();
    while (runner.season <= kSeasons) {
        SCOPED_TRACE("season " + std::to_string(runner.season));
        runner.PlaySeason();
        ExpectEveryDueCompetitionFinished();
        ExpectNobodyPlayedTwiceAtOnce();
        // The assertion inside the helper leaves just that helper, so the test stops here itself
        // before it reads tables and placings that may be incomplete.
        ASSERT_FALSE(HasFailure());
        ReadLeagues();
        ReadPlayoffs();
        runner.RollOver();
        ExpectClubsWhereTheyAreDue();
    }
    EXPECT_THAT(warnings, IsEmpty());

    const auto expectWithin = [](const std::string& figure, double value, double low, double high) {
        // Puts the figure in the test report even when it lies within its bounds.
        RecordProperty(figure, std::to_string(value));
        EXPECT_THAT(value, AllOf(Ge(low), Le(high))) << figure;
    };
    // A double, so that the shares below are not cut to whole numbers.
    const double matches = homeSides.GetGamesPlayed();
    expectWithin("goals", (homeSides.GetGoalsScored() + homeSides.GetGoalsConceded()) / matches, 2.5, 2.8);
    expectWithin("home_wins", homeSides.GetWins() / matches, 0.40, 0.47);
    // Away wins need no bounds of their own: those for home wins and draws leave them between 0.24
    // and 0.39.
    expectWithin("draws", homeSides.GetDraws() / matches, 0.21, 0.29);
    // Over 38 games these bounds mean about 80 to 99 points for a champion.
    for (const char* league : kStrongestLeagues) expectWithin(league, championsPointsPerGame[league], 2.1, 2.6);
}

TEST_F(ShippedWorldSeasons, EveryContinentalQualifierIsRatedAtItsCompetitionsLevel) {
    // Only the continental part of the season's change is left, a fixed gain for each level.
    runner.RelegationRatingDropMax = runner.PromotionRatingGainMax = runner.StableSeasonRatingChangeMin =
        runner.StableSeasonRatingChangeMax = runner.OverachieverRatingGainMin = runner.OverachieverRatingGainMax =
            runner.UnderachieverRatingDropMin = runner.UnderachieverRatingDropMax =
                runner.SurpriseQualificationBonusMin = runner.SurpriseQualificationBonusMax = 0;
    // An equal minimum and maximum leave the draw a single outcome, so the new rating can be
    // predicted exactly.
    runner.ChampionsLeagueRatingGainMin = runner.ChampionsLeagueRatingGainMax = 6;
    runner.EuropaLeagueRatingGainMin = runner.EuropaLeagueRatingGainMax = 4;
    runner.ConferenceLeagueRatingGainMin = runner.ConferenceLeagueRatingGainMax = 2;
    const std::map<InternationalCompetition, int> gains = {{InternationalCompetition::ChampionsLeague, 6},
                                                           {InternationalCompetition::EuropaLeague, 4},
                                                           {InternationalCompetition::ConferenceLeague, 2}};
    runner.engine.GenerateSeasonSchedule();
    runner.PlaySeason();
    runner.RollOver();

    for (const auto* tournament : world->GetTournaments()) {
        if (tournament->GetScope() != TournamentScope::ContinentalClub) continue;
        SCOPED_TRACE(tournament->GetTournamentId());
        const InternationalCompetition level = MapTournamentToInternationalCompetition(tournament);
        // Stops at a continental competition whose level has no gain listed above, before at()
        // would throw on it.
        ASSERT_TRUE(gains.contains(level));
        const ClubList qualifiers = runner.engine.GetRuntimeQualifiedClubs(tournament->GetTournamentId());
        EXPECT_FALSE(qualifiers.empty());
        for (const auto* club : qualifiers) {
            const auto record = runner.clubs.GetCompatibilityClub(club->GetClubId());
            EXPECT_EQ(record->GetInternationalCompetition(), level) << club->GetClubName();
            // The definition supplies the rating before the gain, the runner's record the one
            // after it. The cap counts: 95 with a gain of 6 must end at 99, not 101.
            EXPECT_EQ(record->GetRating(), std::min(club->GetRating() + gains.at(level), 99)) << club->GetClubName();
        }
    }
}

}  // namespace
}  // namespace pitchmoor
