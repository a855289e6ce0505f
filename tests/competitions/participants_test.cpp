/*
 * Checks the text keys that stand for undecided participants, and the filling of a cup's field
 * from its entry rules. Keys are written, read back and tried in broken forms on four parsers. The
 * resolver test uses an empty schedule, so results that are missing fall back or warn.
 */
#include "competitions/generation/schedule_round_factory.h"
#include "competitions/participant_keys.h"
#include "competitions/schedule_participant_resolver.h"
#include "competitions/schedule_test.h"

namespace pitchmoor {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::SizeIs;

std::vector<std::string> KeysOf(const ParticipantSlots& slots) {
    std::vector<std::string> keys;
    for (const auto& slot : slots) keys.push_back(slot.ParticipantKey);
    return keys;
}

TEST(ParticipantKeys, AreReadBackAndMalformedOnesAreNot) {
    EXPECT_THAT(KeysOf(ScheduleRoundFactory::CreateGroupKnockoutSlots(1, 3)),
                ElementsAre("Winner Group A", "Runner-up Group A", "3 Group A"));
    // Group 26 is the last that a single letter can name, so 27 checks the step past the alphabet.
    for (const GroupPlace place : {GroupPlace{1, 1}, {2, 26}, {3, 27}}) {
        EXPECT_EQ(TryParseGroupParticipantKey(GetGroupParticipantKey(place.position, place.groupNumber)), place);
    }
    // A leading space and lower case are accepted, and the first letter alone counts: b gives 2.
    EXPECT_EQ(TryParseGroupNumber(" bc"), 2);
    EXPECT_EQ(TryParseClubIdKey(" 7 "), 7);
    EXPECT_EQ(TryParseLeaguePhaseParticipantKey("5 League Phase"), 5);
    EXPECT_EQ(TryParseKnockoutWinnerKey("Winner Round of 16 2"), (KnockoutTie{"Round of 16", 2}));

    for (const char* key : {"", "-1", "BYE", "Club 7", "Winner Final", "Winner  1", "Winner Final 0", "Winner Group 0",
                            " Group A", "0 League Phase"}) {
        EXPECT_FALSE(TryParseClubIdKey(key) || TryParseGroupParticipantKey(key) ||
                     TryParseLeaguePhaseParticipantKey(key) || TryParseKnockoutWinnerKey(key))
            << key;
    }
}

using Entrants = ScheduleTest;

TEST_F(Entrants, QualifiersComeFirstThenEachRuleUntilTheFieldIsFull) {
    const auto& league = world.League("league", nation, 0, {50, 55, 60, 65, 70, 75});
    const ClubList& clubs = league.GetClubs();
    const auto& host = world.NationalTeam(nation);
    const auto& source = Cup("source", league, 4);
    const auto& cup =
        world.Cup("cup", nation,
                  {WorldBuilder::Positions(league, 2, 2), WorldBuilder::Host(nation), WorldBuilder::Winner(source),
                   WorldBuilder::Placings(source, 1, 2, {clubs[0], clubs[0], clubs[3], clubs[4]}),
                   WorldBuilder::Quota(Continent::Europe, 2)});
    SeasonRosters rosters;
    rosters.Replace(*world.database, {{"cup", {clubs[2]}}}, {});
    const SeasonScheduleState schedule;

    // Club 2 enters as qualifier, club 1 by league position 2, and the host third. The winner rule
    // yields nobody. The placings rule takes fallbacks 0 and 3, skipping the repeated 0 and
    // stopping at two. One of six places is left, so the quota of two adds just the best-rated
    // club still outside, 5.
    EXPECT_THAT(ScheduleParticipantResolver(*world.database, schedule, rosters)
                    .ResolveParticipants(cup, cup.GetEntryRules(), 6),
                ElementsAre(clubs[2], clubs[1], &host, clubs[0], clubs[3], clubs[5]));
    EXPECT_THAT(warnings,
                ElementsAre("ScheduleGeneratorV2: Cup winner could not be resolved yet for rule '' in 'cup'.",
                            EndsWith("Previous tournament unresolved for rule '' in 'cup'. Using fallback clubs.")));
    // Six clubs in four groups: sizes differ by at most one, the larger groups first.
    EXPECT_THAT(ScheduleRoundFactory::CreateBalancedGroups(clubs, 4),
                ElementsAre(SizeIs(2), SizeIs(2), SizeIs(1), SizeIs(1)));
}

}  // namespace
}  // namespace pitchmoor
