/*
 * Describes a small world of leagues and cups, generates a season's schedule from it and checks
 * the pairings, weeks, round names and who advances. The world has to be complete before
 * GenerateSeasonSchedule, which reads it at that moment. The runner then plays slot by slot, and
 * its clock decides which results exist. Knockout fixtures can be scheduled with their clubs still
 * open and get them once the earlier stage is complete, while deferred tournaments are absent
 * until their sources have finished.
 */
#include <set>

#include "competitions/generation/random_pairing.h"
#include "competitions/generation/schedule_tournament_builder.h"
#include "competitions/placings.h"
#include "competitions/schedule_test.h"
#include "competitions/standings.h"

namespace pitchmoor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using enum CalendarSlotType;

class Generation : public ScheduleTest {
protected:
    /// "0-3 2-1" for each round.
    Lines Pairings(const std::string& id) const {
        Lines lines;
        for (const auto& round : Tournament(id).GetRounds()) {
            // The reference stays valid because the list does not grow again until the fixtures of
            // this round are written.
            std::string& line = lines.emplace_back();
            for (const auto& fixture : round.GetFixtures()) {
                line +=
                    fmt::format("{}{}-{}", line.empty() ? "" : " ", fixture.GetHomeClubId(), fixture.GetAwayClubId());
            }
        }
        return lines;
    }

    // Enters every club of a new league, so that league is generated and played alongside the
    // continental cup.
    GroupKnockoutTournamentDefinitionSO& Continental(int clubCount) {
        return world.Entered<GroupKnockoutTournamentDefinitionSO>(
            "europe", TournamentScope::ContinentalClub,
            {WorldBuilder::Positions(League("league", clubCount), 1, clubCount)});
    }
};

TEST_F(Generation, ALeagueIsBalancedAndThenMirrored) {
    // Moves the return half: the first three rounds keep their weeks and the fourth is held back
    // to week 10.
    League("league", 4)._secondPhaseStartWeek = 10;
    League("odd", 3, 1)._generateReturnLegs = false;
    engine.GenerateSeasonSchedule();

    // Rounds four to six repeat the first three with home and away swapped. Within the first three
    // no club is at home every time.
    EXPECT_THAT(Pairings("league"), ElementsAre("0-3 2-1", "2-0 3-1", "1-0 3-2", "3-0 1-2", "0-2 1-3", "0-1 2-3"));
    // The id ends in the order the clubs were paired, 0 then 1, although club 1 is at home. The
    // home side can't be read from it.
    EXPECT_EQ(Context("league", 2).GetFixture().GetFixtureId(), "league_3_0_0_1");
    EXPECT_EQ(Context("league", 2).GetFixture().GetHomeParticipantKey(), "1");
    EXPECT_EQ(Context("league", 3).GetFixture().GetWeek(), 10);
    // With three clubs one rests each week, leaving a single fixture in each of three rounds.
    EXPECT_THAT(Outline("odd"), ElementsAre(", week 1: 1", ", week 2: 1", ", week 3: 1"));
}

TEST_F(Generation, TheDrawRepeatsWithinASeasonAndDiffersInTheNext) {
    League("league", 10)._shuffleTeams = true;
    engine.GenerateSeasonSchedule();
    const Lines first = Pairings("league");
    engine.GenerateSeasonSchedule();
    EXPECT_EQ(Pairings("league"), first);
    runner.season = 2;
    engine.GenerateSeasonSchedule();
    EXPECT_NE(Pairings("league"), first);
    // The hash starts at 17 and multiplies by 31 for each UTF-16 unit, so the emoji counts as two
    // units, its surrogate pair. One step per code point or per UTF-8 byte would give another
    // number.
    EXPECT_EQ(ScheduleTournamentBuilder::GetStableHash("a\U0001F600"), ((17 * 31 + 'a') * 31 + 0xD83D) * 31 + 0xDE00);
}

TEST_F(Generation, RandomOpponentsNeverMeetTwiceAndImpossibleRoundsFail) {
    RandomGenerator random(1);
    RandomPairing pairing({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, random);
    std::set<std::pair<int, int>> met;
    int rounds = 0;
    // Twenty clubs have 190 possible pairs, ten to a round, so at most 19 rounds exist. Random
    // choices can run into a dead end sooner, which is why a minimum of ten is expected rather
    // than an exact count.
    for (; const auto pairs = pairing.TryBuildRandomOpponentPairings(); ++rounds) {
        std::set<int> playing;
        for (const auto& [home, away] : *pairs) {
            // Sorting the two ids makes 3-7 and 7-3 the same meeting, so a rematch with the sides
            // swapped is caught too.
            EXPECT_TRUE(met.insert(std::minmax(home, away)).second);
            playing.insert({home, away});
        }
        EXPECT_EQ(playing.size(), 20u);
    }
    EXPECT_GE(rounds, 10);
    // An odd number of entrants can't be split into pairs, so the first attempt already fails.
    EXPECT_FALSE(RandomPairing(std::vector(21, 0), random).TryBuildRandomOpponentPairings());
}

TEST_F(Generation, ACupGivesByesAndPlaysItsFirstRoundsOverTwoLegs) {
    // Five clubs in a bracket of eight leave three byes and a single quarter-final. The first
    // round has two legs, so it takes two rounds of the schedule, and the semi-finals are at index
    // 2.
    Cup("cup", League("league", 6), 5)._twoLeggedRounds = 1;
    engine.GenerateSeasonSchedule();

    EXPECT_THAT(Outline("cup"),
                ElementsAre("Quarter-final - First Leg, week 1: 1", "Quarter-final - Second Leg, week 2: 1",
                            "Semi-final, week 3: 2", "Final, week 4: 1"));
    EXPECT_EQ(Context("cup", 0).GetFixture().GetFixtureId(), "cup_Quarter_final_1_L1_1_0");
    EXPECT_EQ(Context("cup", 0).GetLinkedFixture(), engine.FindFixtureById("cup_Quarter_final_1_L2_1_0"));
    EXPECT_EQ(Context("cup", 0).GetHomeClub(), Context("cup", 1).GetAwayClub());
    // Two clubs with byes meet in the first semi-final, so both are known from the start. The
    // third waits for the quarter-final winner, which is named by a placeholder key until then.
    EXPECT_TRUE(Context("cup", 2, 0).GetFixture().HasKnownParticipants());
    EXPECT_EQ(Context("cup", 2, 1).GetFixture().GetAwayParticipantKey(), "Winner Quarter-final 1");
}

TEST_F(Generation, LegsThatGiveWayToAHigherPriorityLandInDifferentWeeks) {
    auto& league = League("league", 4);
    league._priority = 1;
    auto& cup = Cup("cup", league, 4);
    // Cup and league now want the same slot. Four league clubs fill the weekends of weeks 1 to 6,
    // so the cup begins in week 7, and its second leg must move on to week 8 instead of sharing a
    // week with the first.
    cup._preferredSlot = Weekend;
    cup._twoLeggedRounds = 1;
    engine.GenerateSeasonSchedule();

    EXPECT_THAT(Outline("cup"), ElementsAre("Semi-final - First Leg, week 7: 2", "Semi-final - Second Leg, week 8: 2",
                                            "Final, week 9: 1"));
    EXPECT_EQ(Context("cup", 1).GetFixture().GetWeek(), 8);
}

TEST_F(Generation, GroupWinnersMeetTheNeighbouringRunnersUp) {
    auto& cup = Continental(8);
    // Two groups of four play six matchdays each, which fills indexes 0 to 11 and puts the
    // semi-finals at 12. The gap of 3 counts from the last matchday: 6 + 3 = 9.
    cup._groupCount = 2;
    cup._knockoutWeekGap = 3;
    engine.GenerateSeasonSchedule();
    EXPECT_EQ(Outline("europe").at(11), "Group B - Matchday 6, week 6: 2");
    EXPECT_EQ(Outline("europe").at(12), "Semi-final, week 9: 2");

    while (runner.now < TimePoint{6, Weekend}) runner.PlayNextTimePoint();
    EXPECT_FALSE(Context("europe", 12).GetHomeClub());
    runner.PlayNextTimePoint();
    // The value exists only when every group is complete, so this has to follow the last matchday.
    // Groups are numbered from 1, and places within them from 0.
    auto groups = TryGetCompletedGroupStandings(*world.database, Tournament("europe")).value();
    EXPECT_EQ(Context("europe", 12, 1).GetHomeClub(), groups[2][0]);
    EXPECT_EQ(Context("europe", 12, 1).GetAwayClub(), groups[1][1]);
}

TEST_F(Generation, ALeaguePhaseSendsTheTopOfItsTableOn) {
    auto& cup = Continental(8);
    cup._initialStageMode = InitialStageMode::LeaguePhase;
    cup._leaguePhaseOpponentRounds = 2;
    // With two clubs going through, the knockout stage is just the final, in the week after the
    // second matchday.
    cup._leaguePhaseTeamsAdvancing = 2;
    engine.GenerateSeasonSchedule();
    runner.PlaySeason();

    EXPECT_THAT(Outline("europe"), ElementsAre("League Phase - Matchday 1, week 1: 4",
                                               "League Phase - Matchday 2, week 2: 4", "Final, week 3: 1"));
    // The table is rebuilt from the two matchdays alone, leaving out the final. This relies on no
    // other tournament playing midweek in those weeks.
    auto fixtures = engine.GetCurrentSeasonSchedule()->GetFixturesForWeek(1, Midweek);
    std::ranges::copy(engine.GetCurrentSeasonSchedule()->GetFixturesForWeek(2, Midweek), std::back_inserter(fixtures));
    const auto table = ScheduleStandingsService::BuildStandings(fixtures, *world.database);
    EXPECT_EQ(Context("europe", 2).GetFixture().GetHomeClubId(), table[0].ClubId);
    EXPECT_EQ(Context("europe", 2).GetFixture().GetAwayClubId(), table[1].ClubId);
}

TEST_F(Generation, ACupWithTooFewClubsIsReportedAndHoldsNothingUp) {
    const auto& league = League("league", 4);
    // The second number is a count: the ranges cover positions 1 to 2 and 2 to 3. Position 2 is in
    // both, so four entries give three different clubs.
    world.Cup("cup", nation, {WorldBuilder::Positions(league, 1, 2), WorldBuilder::Positions(league, 2, 2)});
    engine.GenerateSeasonSchedule();

    EXPECT_THAT(warnings, ElementsAre("ScheduleGeneratorV2: Tournament 'cup' expected 4 participants but resolved 3. "
                                      "Teams: Club 0, Club 1, Club 2"));
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("Could not resolve 4 participants for tournament 'cup'. Resolved 3.")));
    EXPECT_THAT(Outline("cup"), IsEmpty());
    runner.PlaySeason();
    EXPECT_FALSE(engine.HasAnyUnplayedFixtures());
}

TEST_F(Generation, AnInvalidWorldKeepsThePreviousSchedule) {
    auto& league = League("league", 4);
    engine.GenerateSeasonSchedule();
    const auto before = engine.GetCurrentSeasonSchedule();
    // A league without a nation makes the database invalid. The check has to come before the
    // current schedule is touched, so the very same one is still in place afterwards.
    league._nation = nullptr;
    engine.GenerateSeasonSchedule();

    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("aborted because the database is invalid")));
    EXPECT_EQ(engine.GetCurrentSeasonSchedule(), before);
}

TEST_F(Generation, APlayoffWaitsForAllItsLeaguesAndPairsBySeed) {
    auto& playoff = world.Cup("playoff", nation, {});
    playoff._generationMode = TournamentGenerationMode::DeferredFromLeaguePositions;
    playoff._participantCount = 4;
    auto& top = League("top", 4);
    auto& lower = League("lower", 6, 1);
    using enum LeaguePositionOutcomeType;
    // One club from the top league and three from the lower one make up the four participants. The
    // rules point at the playoff, so it has to be created before them.
    top._positionRules = {{._startPosition = 4,
                           ._endPosition = 4,
                           ._outcomeType = RelegationPlayoffEntry,
                           ._targetTournament = &playoff}};
    lower._positionRules = {{._endPosition = 3,
                             ._outcomeType = PromotionPlayoffEntry,
                             ._targetTournament = &playoff,
                             ._playoffSeedStart = 1}};
    engine.GenerateSeasonSchedule();

    while (runner.now.week < 9) runner.PlayNextTimePoint();
    // The top league's six rounds are over by now, but the lower league needs ten, and the playoff
    // must not be drawn from half of its sources. It then starts in week 11.
    EXPECT_FALSE(engine.GetCurrentSeasonSchedule()->ContainsTournament("playoff"));
    runner.PlaySeason();
    EXPECT_THAT(Outline("playoff"), ElementsAre("Semi-final, week 11: 2", "Final, week 12: 1"));
    EXPECT_EQ(Context("playoff", 0, 0).GetHomeClub(),
              TryGetTournamentPlacings(*world.database, Tournament("lower"))->at(0));
    EXPECT_EQ(Context("playoff", 0, 1).GetAwayClub(),
              TryGetTournamentPlacings(*world.database, Tournament("top"))->at(3));
}

TEST_F(Generation, ADeferredCupFollowsItsSourcesAndNeverStartsInThePast) {
    const auto& league = League("league", 4);
    const auto& cup = Cup("cup", league, 4);
    const auto& guest = world.Team(nation);
    // One entrant is a cup winner and the other is named directly, a club that plays in no league.
    // The shield can't be drawn until the cup has a winner.
    auto& shield = world.Cup("shield", nation, {WorldBuilder::Winner(cup), WorldBuilder::Manual(guest)});
    shield._generationMode = TournamentGenerationMode::DeferredFromLeaguePositions;

    engine.GenerateSeasonSchedule();
    runner.PlaySeason();
    EXPECT_THAT(Outline("shield"), ElementsAre("Final, week 5: 1"));
    const auto final = Context("shield", 0);
    EXPECT_THAT((ClubList{final.GetHomeClub(), final.GetAwayClub()}),
                UnorderedElementsAre(&guest, TryGetTournamentPlacings(*world.database, Tournament("cup"))->front()));

    // Both passes settle the cup with the clock already in week 20. The weekend comes before
    // midweek, so from the weekend the midweek slot of week 20 is still free, but when midweek
    // itself is the current slot the shield moves to week 21.
    for (const auto& [now, week] : {std::pair(TimePoint{20, Weekend}, 20), std::pair(TimePoint{20, Midweek}, 21)}) {
        // Starts each pass with a new schedule, in which the cup is unplayed and the shield not
        // yet drawn.
        engine.GenerateSeasonSchedule();
        runner.now = now;
        engine.SimulateUnplayedFixturesForSlot(1, Midweek);
        engine.SimulateUnplayedFixturesForSlot(2, Midweek);
        EXPECT_EQ(Context("shield", 0).GetWeek(), week);
    }
}

}  // namespace
}  // namespace pitchmoor
