/*
 * Checks how results become rankings: league tables, two-legged ties, cup placings, group tables
 * and the outcomes tied to league positions. The tests write matches as short lists of home club,
 * away club and goals, with the winner's id as an optional fifth value, and compare the resulting
 * order of club ids. Home goals of -1 mark a match without a result.
 */
#include "competitions/standings.h"

#include "competitions/league_outcomes.h"
#include "competitions/placings.h"
#include "played_world.h"

namespace pitchmoor {
namespace {

class StandingsTest : public PlayedWorldTest {
protected:
    // The fixture pointers lead into the local round, which outlives the table built from them.
    Ids Table(const std::vector<Match>& matches) {
        const ScheduleRoundState round = Round(1, "", matches);
        std::vector<const ScheduledFixtureState*> fixtures;
        for (const auto& fixture : round.GetFixtures()) fixtures.push_back(&fixture);
        Ids order;
        for (const auto& row : ScheduleStandingsService::BuildStandings(fixtures, database))
            order.push_back(row.ClubId);
        return order;
    }

    // The parentheses matter: they make eight entries of 60, where braces would make the two
    // entries 8 and 60. The clubs get ids 0 to 7, so the next team added is 8.
    LeagueTournamentDefinitionSO& league = world.League("top", nation, 0, std::vector(8, 60));
};

TEST_F(StandingsTest, RanksByPointsThenDifferenceThenGoalsThenName) {
    // Club 3 has 3 points from one win; clubs 1 and 2 have 2 points and eight goals each from
    // their draws, and their names part them.
    EXPECT_EQ(Table({{3, 0, 1, 0}, {1, 2, 4, 4}, {2, 1, 4, 4}}), (Ids{3, 1, 2, 0}))
        << "a win is worth more than two draws";
    // Club 1 leads with a difference of 2 against 1, although club 0 scored four goals to its two.
    EXPECT_EQ(Table({{0, 2, 4, 3}, {1, 3, 2, 0}}), (Ids{1, 0, 2, 3}));
    // Both winners are one goal up, so two goals scored beat one. The losers are parted in the
    // same way.
    EXPECT_EQ(Table({{0, 2, 1, 0}, {1, 3, 2, 1}}), (Ids{1, 0, 3, 2}));
    // All three have a win and a defeat by the same score, which leaves the name to decide.
    EXPECT_EQ(Table({{2, 1}, {1, 0}, {0, 2}}), (Ids{0, 1, 2}));

    // Gives club 8 the name of club 0, so that even the last criterion is level.
    world.Team(nation)._clubName = "Club 0";
    EXPECT_EQ(Table({{8, 0, 0, 0}}), (Ids{8, 0})) << "namesakes keep their order of appearance";
}

TEST_F(StandingsTest, AFinalTableNeedsEveryResultAndDropsUnknownClubs) {
    const auto& unfinished = world.League("unfinished", nation, 1, {});
    // The second round has no result, so the one match played must not yield a final table.
    Play(unfinished, {Round(1, "", {{0, 1}}), Round(2, "", {{1, 0, -1}})});
    EXPECT_FALSE(ScheduleStandingsService::TryGetFinalLeagueStandings(*schedule, database, unfinished));
    EXPECT_FALSE(ScheduleStandingsService::TryGetFinalLeagueStandings(*schedule, database, league));

    // Club 99 is not in the database. The later week is given first, so lastWeek has to be the
    // highest week, not the last one read.
    Play(league, {Round(9, "", Ladder({1, 99, 0})), Round(4, "", {{1, 0}})});
    const auto table = ScheduleStandingsService::TryGetFinalLeagueStandings(*schedule, database, league);
    ASSERT_TRUE(table);
    EXPECT_EQ(GetClubIds(table->standings), (Ids{1, 0}));
    EXPECT_EQ(table->lastWeek, 9);
}

// The second leg swaps the sides, so goals must be added up by club: 3-0 and then 0-2 away is 3-2
// for club 0. At 2-2 there is no winner unless one is recorded; club 1's away goal does not count
// extra. A leg without a result leaves the tie open whatever the first leg's score.
TEST_F(StandingsTest, ATieGoesToTheRecordedWinnerOrTheAggregate) {
    const struct {
        Match first, second;
        std::optional<int> winner;
    } cases[] = {
        {{0, 1, 3, 0}, {1, 0, 2, 0}, 0},
        {{0, 1, 1, 0}, {1, 0, 2, 0}, 1},
        {{0, 1, 2, 1}, {1, 0, 1, 0}, std::nullopt},
        {{0, 1, 2, 1}, {1, 0, 1, 0, 0}, 0},
        {{0, 1, 2, 0}, {1, 0, -1}, std::nullopt},
    };
    for (const auto& [first, second, winner] : cases) {
        const ScheduleRoundState legs = Round(1, "", {first, second});
        EXPECT_EQ(ScheduleStandingsService::TryGetTwoLeggedTieWinner(legs.GetFixtures()[0], legs.GetFixtures()[1]),
                  winner);
    }
}

// Rounds are passed out of order, so the stage reached must not depend on their place in the list.
// Club 7 wins a drawn final as its recorded winner. Beaten semi-finalists 4 and 6 come next by
// name, then 0 to 3 from the quarter-finals. Club 8 played in the group alone and gets no place.
TEST_F(StandingsTest, ACupPlacesClubsByTheStageTheyReachedAndThenByName) {
    world.Team(nation);
    const auto& cup = Play(Knockout("cup", TournamentScope::ContinentalClub),
                           {Round(1, "Group A - Matchday 1", {{7, 8}}, 1), Round(5, "Final", {{5, 7, 1, 1, 7}}),
                            Round(2, "Quarter-final", {{7, 3}, {6, 0}, {5, 2}, {4, 1}}),
                            Round(3, "Semi-final - First Leg", {{7, 6, 3, 0}, {5, 4, 0, 1}}),
                            Round(4, "Semi-final - Second Leg", {{6, 7, 1, 0}, {4, 5, 0, 2}})});
    EXPECT_EQ(GetClubIds(TryGetTournamentPlacings(database, cup).value()), (Ids{7, 5, 4, 6, 0, 1, 2, 3}));

    // A final that is level and has no recorded winner leaves the whole cup without placings.
    const auto& level = Play(Knockout("level", TournamentScope::DomesticCup),
                             {Round(1, "Semi-final", {{0, 1}, {2, 3}}), Round(2, "Final", {{0, 2, 1, 1}})});
    EXPECT_FALSE(TryGetTournamentPlacings(database, level));
}

TEST_F(StandingsTest, OneUnfinishedGroupHidesEveryGroupTable) {
    // Group A is complete in both tournaments; the match passed in decides whether group B is.
    const auto groups = [&](const std::string& id, Match last) {
        return Play(world.Tournament<GroupTournamentDefinitionSO>(id),
                    {Round(1, "Group A - Matchday 1", {{1, 0}}, 1), Round(1, "Group B - Matchday 1", {last}, 2)});
    };
    EXPECT_FALSE(TryGetCompletedGroupStandings(database, groups("open", {2, 3, -1})));

    const auto finished = groups("finished", {2, 3, 0, 2});
    const auto tables = TryGetCompletedGroupStandings(database, finished).value();
    EXPECT_EQ(GetClubIds(tables.at(1)), (Ids{1, 0}));
    EXPECT_EQ(GetClubIds(tables.at(2)), (Ids{3, 2}));
    // Complete group tables alone do not give the tournament an overall ranking.
    EXPECT_FALSE(TryGetTournamentPlacings(database, finished));
}

// Positions 0 to 2 are cut to 1 and 2, yet seeds count from the start as written: 1 + (1 - 0) = 2,
// then 3. The direct promotion has a seed start too but gets -1, as does a play-off entry without
// one. Positions 8 to 12 leave just the eighth club, and club 1 appears twice because two rules
// cover second place.
TEST_F(StandingsTest, PositionRulesAreCutToTheTableAndMayOverlap) {
    using enum LeaguePositionOutcomeType;
    league._positionRules = {
        {._startPosition = 0, ._endPosition = 2, ._outcomeType = PromotionPlayoffEntry, ._playoffSeedStart = 1},
        {._startPosition = 2, ._endPosition = 2, ._outcomeType = DirectPromotion, ._playoffSeedStart = 1},
        {._startPosition = 8, ._endPosition = 12, ._outcomeType = RelegationPlayoffEntry}};
    std::vector<Ids> found;
    for (const auto& outcome : LeagueOutcomeService::EvaluateLeagueOutcomes(league, league._clubs)) {
        found.push_back({outcome.Club->GetClubId(), outcome.FinalPosition, outcome.PlayoffSeed});
    }
    EXPECT_EQ(found, (std::vector<Ids>{{0, 1, 2}, {1, 2, 3}, {1, 2, -1}, {7, 8, -1}}));
}

}  // namespace
}  // namespace pitchmoor
