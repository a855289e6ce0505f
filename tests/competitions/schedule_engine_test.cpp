/*
 * Drives the schedule engine through a small season and checks how scores are rolled, ties
 * decided, winners passed on and seasons saved and loaded. Random draws are scripted, so an
 * expected score follows from the listed numbers. Contexts name a fixture by tournament, round
 * index and fixture index; results are either simulated without being stored or registered with
 * the engine, which then fills in later rounds. Small components stand in for the overlay and for
 * a forced result.
 */
#include "competitions/processing_overlay.h"
#include "competitions/result_override.h"
#include "competitions/schedule_simulation_service.h"
#include "competitions/schedule_test.h"
#include "engine/core/random.h"
#include "engine/io/packed_fields.h"

namespace pitchmoor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using enum CalendarSlotType;

struct Overlay : Component, IProcessingOverlay {
    using Component::Component;
    void Show(const std::string& text, float, float) override { calls.push_back(text); }
    Routine HideAsync(float) override {
        // Recorded when the routine's body runs; co_return then ends it without waiting for a
        // frame.
        calls.push_back("hide");
        co_return;
    }
    bool IsShowing() const override { return true; }

    std::vector<std::string> calls;
};

// Forces 0-9 and leaves the winner argument untouched. Nine is beyond the five goals that the
// highest draws give in the tests below, so the score marks a forced result.
struct AwayWinOverride : Component, IResultOverride {
    using Component::Component;
    bool TryApplyForcedResult(const PlayableFixtureContext&, int& homeGoals, int& awayGoals, int&) override {
        homeGoals = 0;
        awayGoals = 9;
        return true;
    }
};

/// Four clubs with a league in weekends 1 to 6, and a cup with semi-finals in midweeks 1 and 2 and a final in 3.
class ScheduleEngine : public ScheduleTest {
protected:
    ScheduleEngine() {
        // The leg count must be set before the schedule is generated. Rounds 0 and 1 of the cup
        // are then the two semi-final legs, and round 2 is the single final.
        Cup("cup", League("league", 4), 4)._twoLeggedRounds = 1;
        engine.GenerateSeasonSchedule();
    }

    /// Each side's goals take two draws: its luck, then the count.
    static FixtureResult Simulate(const PlayableFixtureContext& context, std::initializer_list<float> draws) {
        // The home side draws first, then the away side; draws after the fourth serve to break a
        // tie. The result is returned without being registered, so one context can be simulated
        // again and again.
        Random::Generator().Script(draws);
        return ScheduleSimulationService().SimulateFixtureResult(context);
    }
};

TEST_F(ScheduleEngine, GoalsFollowTheRatingLeadWithinBounds) {
    // Neighbouring draws pin the steps: level at home without luck, 0.32 gives no goal and 0.33
    // gives one, while away even 0.40 gives none. A lead of 90 with full luck and a draw of 1 ends
    // at 5.
    const struct {
        int lead;
        bool atHome;
        float luck, draw;
        int goals;
    } cases[] = {{0, true, 0, 0.32f, 0},   {0, true, 0, 0.33f, 1},   {0, false, 0, 0.40f, 0},
                 {0, false, 1, 0.23f, 1},  {18, false, 0, 0.15f, 1}, {-90, true, 1, 0.95f, 0},
                 {-90, true, 1, 0.96f, 1}, {90, true, 1, 0.53f, 4},  {90, true, 1, 1, 5}};
    for (const auto& [lead, atHome, luck, draw, goals] : cases) {
        Random::Generator().Script({luck, draw});
        EXPECT_EQ(ScheduleSimulationService::RollGoals(lead, 0, atHome), goals) << lead << " " << draw;
    }
}

TEST_F(ScheduleEngine, OnlyADeciderGetsAWinnerAndACoinShowsAsAGoalOnlyInASingleLeg) {
    // -1 means no winner: a league draw needs none, and a first leg does not settle the tie even
    // at 5-0.
    EXPECT_EQ(Simulate(Context("league", 0), {0, 0, 0, 0}), (FixtureResult{0, 0, -1}));
    EXPECT_EQ(Simulate(Context("cup", 0), {0, 1, 0, 0}), (FixtureResult{5, 0, -1}));

    engine.SetFixtureResult(Context("cup", 0), 5, 0);
    const auto secondLeg = Context("cup", 1);
    // The first leg's home side is away now. It loses 0-1 but wins the tie 5-1 on aggregate, so
    // the winner can differ from the match's winner.
    EXPECT_EQ(Simulate(secondLeg, {0, 0.5f, 0, 0}), (FixtureResult{1, 0, secondLeg.GetFixture().GetAwayClubId()}));
    // 5-0 here makes it 5-5 on aggregate, and the fifth draw is the coin: 0.49 picks the home side
    // and the score stays as played.
    EXPECT_EQ(Simulate(secondLeg, {0, 1, 0, 0, 0.49f}), (FixtureResult{5, 0, secondLeg.GetFixture().GetHomeClubId()}));

    while (runner.now < TimePoint{2, Midweek}) runner.PlayNextTimePoint();
    // The final's clubs come from the semi-finals, so those are played before its context is
    // taken.
    const auto final = Context("cup", 2);
    // A level single match rolls four more draws first; 0.9 is the home side's count and brings
    // the goal.
    EXPECT_EQ(Simulate(final, {0, 0, 0, 0, 0, 0.9f, 0, 0}), (FixtureResult{1, 0, final.GetFixture().GetHomeClubId()}));
    const FixtureResult awayByCoin{0, 1, final.GetFixture().GetAwayClubId()};
    // Still level after eight draws, so the ninth is the coin. 0.5 already falls to the away side,
    // and the score becomes 0-1.
    EXPECT_EQ(Simulate(final, {0, 0, 0, 0, 0, 0, 0, 0, 0.5f}), awayByCoin);

    const PlayableFixtureContext withoutClubs(final.GetTournament(), final.GetRound(), final.GetFixture(), nullptr);
    EXPECT_EQ(Simulate(withoutClubs, {0, 0, 0, 0, 0, 0, 0, 0, 0.5f}), awayByCoin);
}

TEST_F(ScheduleEngine, ListenersHearOfAResultAfterItsResolutionAndALevelDeciderIsAnError) {
    std::vector<int> finalistsHeard;
    const auto listening = ScheduleGeneratorV2::OnFixtureResultRegistered.Subscribe(
        [&] { finalistsHeard.push_back(Context("cup", 2).GetFixture().GetHomeClubId()); });
    engine.SetFixtureResult(Context("cup", 0), 2, 0);
    engine.SetFixtureResult(Context("cup", 1), 1, 0);
    // After the first leg the final's home side is still -1. After the second it is known before
    // the listener runs: the first leg's home club went through 2-1.
    EXPECT_THAT(finalistsHeard, ElementsAre(-1, Context("cup", 0).GetFixture().GetHomeClubId()));

    engine.SetFixtureResult(Context("cup", 0, 1), 1, 0);
    // Each side won its home leg 1-0, so the tie stands at 1-1 with no winner given. The result
    // counts as played, but the final stays blocked for want of a finalist.
    engine.SetFixtureResult(Context("cup", 1, 1), 1, 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Score=1-0, LinkedPlayed=True")));
    EXPECT_EQ(engine.GetBlockedFixtureCount(), 1);
    EXPECT_THAT(engine.GetBlockingFixtureDebugLines(),
                Contains(HasSubstr("Away=[Winner Semi-final 2] | Reason=UnknownParticipants")));
}

TEST_F(ScheduleEngine, ATimePointIsSimulatedBehindTheOverlayExceptForTheUsersFixture) {
    const auto& overlay = Spawn<Overlay>();
    Spawn<AwayWinOverride>();
    const auto mine = engine.GetNextFixtureForPlayer(0, 0, 1, Weekend);
    for (int repeat = 0; repeat < 2; ++repeat) {
        engine.StartRoutine(
            engine.SimulateUnplayedFixturesForSlotAsync(1, Weekend, mine, /*manageProcessingScreen=*/true));
        // Nothing is played when the routine has just started; the steps let it work. The second
        // pass finds one result, has nothing left to simulate and so does not raise the overlay
        // again.
        EXPECT_EQ(engine.GetPlayedFixtureCount(), repeat);
        Step(2);
    }
    EXPECT_THAT(overlay.calls, ElementsAre("Simulating matches...", "hide"));
    // The override is not applied to the fixtures simulated in bulk, but it is to the user's own
    // below.
    EXPECT_LE(Context("league", 0, 1).GetFixture().GetAwayGoals(), ScheduleSimulationService::kMaxGoals);

    engine.SimulateFixture(mine.value());
    EXPECT_EQ(mine->GetFixture().GetAwayGoals(), 9);
    EXPECT_FALSE(engine.GetNextFixtureForPlayer(0, 0, 1, Weekend));
}

TEST_F(ScheduleEngine, TheUsersFixturesIncludeHisNationsOnlyWhileHeIsSelected) {
    const auto& team = world.NationalTeam(nation);
    const auto& rival = world.NationalTeam(world.Nation("Gaul"));
    auto& friendly = world.Entered<KnockoutTournamentDefinitionSO>(
        "world", TournamentScope::WorldTournament, {WorldBuilder::Manual(team), WorldBuilder::Manual(rival)});
    friendly._preferredSlot = Weekend;
    friendly._startWeek = 2;
    // Replaces the schedule made in the constructor, now with the international fixture in it.
    engine.GenerateSeasonSchedule();

    // Undecided fixtures hold -1 as a club id, so asking for -1 must not match them.
    EXPECT_THAT(engine.GetFixturesForTeam(-1, 0), IsEmpty());
    // Six league matches and two semi-final legs; the final has no clubs yet.
    EXPECT_THAT(engine.GetFixturesForTeam(0, 0), SizeIs(8));
    EXPECT_EQ(engine.GetNextFixtureForPlayer(0, 0, 2, Weekend)->GetCompetitionName(), "league");

    runner.selectedForNationalTeam = true;
    // Week 1 fills indexes 0 and 1 with a league and a cup match. In week 2 the country's match
    // goes before the league match at the same time point.
    EXPECT_EQ(engine.GetFixturesForTeam(0, 0).at(2).GetCompetitionName(), "world");
    EXPECT_EQ(engine.GetNextFixtureForPlayer(0, 0, 2, Weekend)->GetCompetitionName(), "world");
}

TEST_F(ScheduleEngine, AContextOutlivesItsSeason) {
    const auto secondLeg = Context("cup", 1);
    runner.PlaySeason();
    runner.RollOver();
    EXPECT_EQ(engine.GetPlayedFixtureCount(), 0);
    EXPECT_TRUE(secondLeg.FixtureIsPlayed() && secondLeg.IsSecondLeg());
}

TEST_F(ScheduleEngine, ALoadedSeasonIsResolvedAndPlaysOn) {
    runner.PlayNextTimePoint();
    runner.PlayNextTimePoint();
    // Nine goals outweigh whatever the first leg brought, since simulated scores stop at five. The
    // final is left unfilled, so loading has to resolve it.
    engine.SetFixtureResultWithoutResolving(Context("cup", 1), 9, 0);
    const auto loaded = std::make_shared<SeasonScheduleState>();
    Unpack(Pack(*engine.GetCurrentSeasonSchedule()), *loaded);

    engine.LoadData(nullptr, {}, {});
    EXPECT_EQ(engine.GetLastScheduledWeek(), 0);
    // The unknown club 99 and the repeated 2 are dropped from the qualifiers, while the saved
    // order of the league's clubs is kept.
    engine.LoadData(loaded, {{"cup", {2, 99, 2}}}, {{"league", {3, 2, 1, 0}}});
    EXPECT_EQ(engine.GetRuntimeQualifiedClubIds(), (ClubIdsByTournamentId{{"cup", {2}}}));
    EXPECT_EQ(engine.GetRuntimeLeagueClubs("league").at(0)->GetClubId(), 3);
    // Two league matches, two first legs and the one second leg set above.
    EXPECT_EQ(engine.GetPlayedFixtureCount(), 5);
    EXPECT_EQ(Context("cup", 2).GetHomeClub(), Context("cup", 1).GetHomeClub());
    runner.PlaySeason();
    EXPECT_EQ(engine.GetUnplayedFixtureCount(), 0);

    engine.LogSeasonOutcomePreview();
    EXPECT_THAT(infos, Contains("NEXT LEAGUE | Club='Club 0' | League='league' | Previous='league' | Reason='Stayed'"));
}

}  // namespace
}  // namespace pitchmoor
