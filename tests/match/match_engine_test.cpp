#include "match/match_engine.h"

#include <algorithm>
#include <vector>

#include <gmock/gmock.h>

#include "competitions/result_override.h"
#include "engine/core/random.h"
#include "match/match_rating.h"
#include "match/match_test.h"

namespace pitchmoor {
namespace {

using enum HighlightType;
using testing::ElementsAre;

// The setting works against goals: the larger it is, the fewer are scored.
constexpr float kNoGoals = 1e9f;
constexpr float kGoalEveryMinute = 1e-3f;

/// Notes what the engine shows, and ends every moment at once with `outcome`.
struct Spectator : Component, IMatchPresenter {
    using Component::Component;

    void SetTimer(int minute) override {
        clock = minute;
        // On the pitch the minute clock is out of sight, so its minute counts as seen only when
        // SwitchScreen leaves the pitch.
        if (!onPitch) minutesSeen.push_back(clock);
        if (onTimer) onTimer(minute);
    }
    void UpdateScore(const MatchScore&) override {}
    void UpdatePenaltyScoreText(const MatchScore&) override {}
    void SetPlayerPlayingText(bool) override {}
    void ShowOutcome(HighlightOutcome, float) override { minutesSeen.push_back(engine->GetMinute()); }
    void CreateHighlight(const FeedEntry& entry, const MatchScore&) override {
        feed.push_back(entry);
        if (onEntry) onEntry(entry);
    }
    void SwitchScreen(bool toIngame) override {
        if (onPitch && !toIngame) minutesSeen.push_back(clock);
        onPitch = toIngame;
        // Drops a kick still to come, so that Update cannot report an outcome for a moment that is
        // over.
        if (!toIngame) kickAt.reset();
    }
    // Returns whether a moment was set up. The outcome is usually reported before this returns;
    // only a penalty with an aiming time is left for Update to end.
    bool GenerateHighlight(int, int, std::optional<IngameSituation> situation) override {
        moments.emplace_back(engine->GetMinute(), situation);
        minutesSeen.push_back(engine->GetMinute());
        if (situation != IngameSituation::Penalty || !penaltyAimSeconds) return EndMoment();
        kickAt = Time::Now() + *penaltyAimSeconds;
        return true;
    }
    bool SetupPenaltyHighlight() override {
        minutesSeen.push_back(engine->GetMinute());
        // Counts the kicks both sides have taken before his, which gives its place in the
        // shoot-out.
        ownKicksAfter.push_back(engine->GetScore().home.penaltyShotsTaken + engine->GetScore().away.penaltyShotsTaken);
        return EndMoment();
    }

    bool IsAimingPenalty() const override { return kickAt && Time::Now() < *kickAt; }
    void Update() override {
        // Waits for the aiming time and one second more. A test that sets penaltyAimSeconds needs
        // an outcome too, as it is read here.
        if (!kickAt || Time::Now() <= *kickAt + 1) return;
        // Cleared first, so that the outcome is reported once.
        kickAt.reset();
        engine->SetHighlightOutcome(*outcome);
    }

    // Without an outcome it returns false, meaning that no moment was set up. With momentsNeverEnd
    // it returns true but reports nothing, which leaves the engine waiting.
    bool EndMoment() {
        if (outcome && !momentsNeverEnd) engine->SetHighlightOutcome(*outcome);
        return outcome.has_value();
    }
    std::vector<int> MinutesOf(HighlightType type) const {
        std::vector<int> minutes;
        for (const FeedEntry& entry : feed) {
            if (entry.type == type) minutes.push_back(entry.minute);
        }
        return minutes;
    }

    // Set by Play after the spectator exists, because the engine is created with a reference to
    // it.
    std::unique_ptr<MatchEngine> engine;
    /// None: the pitch cannot set up a moment.
    std::optional<HighlightOutcome> outcome = HighlightOutcome::Save;
    /// The pitch sets a moment up, and nothing in it ever ends it.
    bool momentsNeverEnd = false;
    /// How long the user aims a penalty of the match, which then ends a second after his kick with `outcome`.
    std::optional<double> penaltyAimSeconds;
    std::optional<double> kickAt;
    std::function<void(int)> onTimer;
    std::function<void(const FeedEntry&)> onEntry;
    std::vector<FeedEntry> feed;
    std::vector<std::pair<int, std::optional<IngameSituation>>> moments;
    std::vector<int> ownKicksAfter;
    bool onPitch = false;
    int clock = 0;
    /// In the order in which he sees them: the minute clock's, and the pitch's scoreboard's, which shows the match's
    /// minute when a moment starts and again when it ends.
    std::vector<int> minutesSeen;
};

class MatchEngineTest : public MatchTest {
protected:
    void SetUp() override {
        StartCareer();
        match = &Spawn<Spectator>();
    }

    // Plays the fixture to its end. A failed ASSERT in here leaves only this method, so the
    // calling test still goes on to its own checks.
    void Play(const PlayableFixtureContext& context, float scoringChance = kNoGoals,
              const MatchEngine::Settings& tuning = {}, int mostSeconds = 600) {
        Spawn<MatchSettings>(MatchSettings::Values{._overallScoringChance = scoringChance});
        match->engine = MatchEngine::Create(context, *match, *highlights, tuning);
        const RoutineHandle game = match->StartRoutine(match->engine->GameStart());
        // The limit makes a match that hangs fail at the screen check instead of looping forever.
        // Tests with long waits pass 3600.
        for (int second = 0; second < mostSeconds && game.IsRunning(); ++second) RunFor(1);
        ASSERT_EQ(CurrentScreen(), "Postmatch");
        EXPECT_FALSE(match->onPitch);
        Settle();
    }

    /// The user's cup tie, as one leg of two with `otherLeg`.
    PlayableFixtureContext CupLeg() {
        // Has to come first, so that Fixture() returns the cup tie.
        ReachFixture(TournamentScope::DomesticCup);
        const PlayableFixtureContext cup = Fixture();
        // The context points at otherLeg, which is a member so that it outlives the context. A
        // test may give it a result beforehand.
        return {cup.GetTournament(), cup.GetRound(), cup.GetFixture(), &otherLeg, cup.GetHomeClub(), cup.GetAwayClub()};
    }

    // Counts the goals of the user's whole side. They equal his own only while nobody else scores.
    static int UsersGoals(const PlayableFixtureContext& context) {
        const ScheduledFixtureState& fixture = context.GetFixture();
        return fixture.GetHomeClubId() == kSecondTierClub ? fixture.GetHomeGoals() : fixture.GetAwayGoals();
    }

    Spectator* match = nullptr;
    ScheduledFixtureState otherLeg;
};

TEST_F(MatchEngineTest, ADebutIsFullOfMomentsAndItsResultReachesScheduleAndCareer) {
    const PlayableFixtureContext context = Fixture();
    match->outcome = HighlightOutcome::Goal;
    Play(context);

    const int moments = static_cast<int>(match->moments.size());
    // A career without an earlier game gets this many moments. Tests that want an ordinary match
    // call AddGame first.
    EXPECT_THAT(moments, testing::AllOf(testing::Ge(10), testing::Le(15)));
    EXPECT_EQ(match->moments.front().first, 5);
    EXPECT_EQ(match->moments.back().first, 82);
    EXPECT_EQ(std::ranges::count(match->moments, IngameSituation::Penalty, [](auto moment) { return moment.second; }),
              1);
    // The first moment starts in minute 5, and its goal enters the feed in minute 6.
    EXPECT_EQ(match->MinutesOf(PlayerGoal).front(), 6);

    // Team-mates score nothing at kNoGoals and each moment ends in a goal, so the two numbers have
    // to match.
    EXPECT_EQ(UsersGoals(context), moments);
    // No winner is recorded, although his side has scored ten or more.
    EXPECT_EQ(context.GetFixture().GetWinnerClubId(), kUndecidedClub);
    EXPECT_EQ(Career().GetRecord().GetTotalGoals(), moments);
    EXPECT_EQ(Career().GetRecord().GetTotalGames(), 1);
    EXPECT_EQ(Career().GetLastRating(), 10);
    // The other matches of the same slot have to be played along with his.
    for (const auto& other : Schedule().GetFixturesForSlot(context.GetWeek(), context.GetSlot())) {
        EXPECT_TRUE(other.FixtureIsPlayed());
    }
    EXPECT_GT(Calendar().GetCurrentTimePoint(), context.GetTimePoint());
}

TEST_F(MatchEngineTest, TheClockNeverRunsBackAfterAMoment) {
    match->outcome = HighlightOutcome::Goal;
    Play(Fixture());

    // Guards the next check, which a nearly empty list would pass too easily. Equal minutes in a
    // row are allowed.
    ASSERT_GE(match->moments.size(), 10);
    EXPECT_TRUE(std::ranges::is_sorted(match->minutesSeen)) << testing::PrintToString(match->minutesSeen);
    EXPECT_EQ(match->minutesSeen.back(), 90);
}

TEST_F(MatchEngineTest, AMomentThatNeverEndsIsLostInTimeAndTheMatchGoesOn) {
    const PlayableFixtureContext context = Fixture();
    // The moments are set up but never answered, so the engine has to give each one up by itself.
    // That takes time, hence the longer limit.
    match->momentsNeverEnd = true;
    Play(context, kNoGoals, {}, 3600);

    EXPECT_GE(match->moments.size(), 10);
    EXPECT_EQ(UsersGoals(context), 0);
    EXPECT_EQ(Career().GetRecord().GetTotalGames(), 1);
}

TEST_F(MatchEngineTest, APenaltyWaitsForTheKickHoweverLongHeAims) {
    const PlayableFixtureContext context = Fixture();
    match->outcome = HighlightOutcome::Goal;
    match->penaltyAimSeconds = 100;
    Play(context, kNoGoals, {}, 3600);

    ASSERT_EQ(std::ranges::count(match->moments, IngameSituation::Penalty, [](auto moment) { return moment.second; }),
              1);
    // The penalty has to be among the goals: had it been given up during the 100 seconds of
    // aiming, there would be one goal fewer.
    EXPECT_EQ(UsersGoals(context), match->moments.size());
}

TEST_F(MatchEngineTest, TheFirstMinuteOfABlockCountsNoGoalAndAnUnbuiltMomentCostsNoMinute) {
    ReachFixture(TournamentScope::DomesticCup);
    // Without an outcome GenerateHighlight returns false, so no moment can be built.
    match->outcome.reset();
    Play(Fixture(), kGoalEveryMinute);

    const std::vector<int> minutes = match->MinutesOf(HighlightType::Goal);
    // Both sides score every minute and stay level, so extra time follows. Of the 90 and 30
    // minutes the first of each counts nothing, which leaves 2 * (89 + 29) = 236 goals. A minute
    // lost to an unbuilt moment would lower that.
    EXPECT_EQ(minutes.size(), 2 * (89 + 29));
    EXPECT_THAT(minutes, testing::Each(testing::AllOf(testing::Ne(1), testing::Ne(91))));
}

TEST_F(MatchEngineTest, ASubstituteComesOnAndIsTakenOffForABadGameNoSoonerThanTenMinutesLater) {
    // One game already counts, so this is no debut and the total ends at 2.
    Career().AddGame(false);
    Career().GetPlayingTime() = PlayingTime::Substitute(60);
    int stoppingMinute = 0;
    // Read at each feed entry, while the match is running; the last value stays.
    match->onEntry = [&](const FeedEntry&) { stoppingMinute = Career().GetPlayingTime().GetStoppingMinute(); };
    // No rating gets above a threshold of 11, so every game counts as bad, and a chance of 1 takes
    // him off as soon as it is allowed: on at 60, off at 71.
    Play(Fixture(), kNoGoals, {._badGameSubstitutionThreshold = 11, ._badGameSubstitutionChance = 1});

    EXPECT_THAT(match->MinutesOf(Substitution), ElementsAre(60));
    ASSERT_THAT(match->MinutesOf(PlayerSubbedOff), ElementsAre(71));
    EXPECT_EQ(stoppingMinute, 71);
    EXPECT_EQ(Career().GetRecord().GetTotalGames(), 2);
}

TEST_F(MatchEngineTest, WhoNeverComesOnGetsNoMomentGameOrRating) {
    Career().AddGame(false);
    Career().GetPlayingTime() = PlayingTime::LeftOut();
    Play(Fixture());

    EXPECT_TRUE(match->moments.empty());
    // This is the game added above; the match itself adds none.
    EXPECT_EQ(Career().GetRecord().GetTotalGames(), 1);
    EXPECT_EQ(Career().GetLastRating(), 0);
}

TEST_F(MatchEngineTest, ALevelCupTieGoesToExtraTimeAndAShootOutThatHisOwnKickDecides) {
    ReachFixture(TournamentScope::DomesticCup);
    const PlayableFixtureContext context = Fixture();
    const bool atHome = context.GetFixture().GetHomeClubId() == kSecondTierClub;
    const int goalsBefore = Career().GetRecord().GetTotalGoals();
    // His is the third kick of his side, and the only one of the ten to go in.
    match->onEntry = [&](const FeedEntry& entry) {
        // Until the shoot-out his moments end in saves, which keeps the match level. From here his
        // kick goes in, and nine draws of 1 make the other nine miss. His own kick uses no draw.
        if (entry.type != Penalties) return;
        match->outcome = HighlightOutcome::Goal;
        Random::Generator().Script({1, 1, 1, 1, 1, 1, 1, 1, 1});
    };
    match->onTimer = [](int minute) {
        // Spread over eleven places, 2.5 / 11 falls in the middle of the third, clear of rounding
        // at its edges, so he kicks third.
        if (minute == 120) Random::Generator().Script({2.5f / 11});
    };
    Play(context);

    EXPECT_THAT(match->MinutesOf(ExtraTime), ElementsAre(90));
    // The home side kicks first. Before his side's third kick both have taken two, and if he plays
    // away the home side has taken its third as well.
    EXPECT_THAT(match->ownKicksAfter, ElementsAre(atHome ? 4 : 5));
    EXPECT_THAT(match->MinutesOf(PenaltyGoal), ElementsAre(120));
    EXPECT_EQ(context.GetFixture().GetWinnerClubId(), kSecondTierClub);
    // The fixture counts the kick that won the shoot-out as a goal, but his career total does not.
    EXPECT_EQ(UsersGoals(context), 1);
    EXPECT_EQ(Career().GetRecord().GetTotalGoals(), goalsBefore);
}

TEST_F(MatchEngineTest, ALevelFirstLegStaysADraw) {
    const PlayableFixtureContext firstLeg = CupLeg();
    Play(firstLeg);

    // The other leg has no result yet, so a level score ends at 90 minutes without extra time.
    EXPECT_THAT(match->MinutesOf(GameOver), ElementsAre(90));
    EXPECT_EQ(firstLeg.GetFixture().GetWinnerClubId(), kUndecidedClub);
}

TEST_F(MatchEngineTest, AWonFirstLegDecidesNothingYet) {
    const PlayableFixtureContext firstLeg = CupLeg();
    match->outcome = HighlightOutcome::Goal;
    Play(firstLeg);

    EXPECT_GT(UsersGoals(firstLeg), 0);
    EXPECT_EQ(firstLeg.GetFixture().GetWinnerClubId(), kUndecidedClub);
}

TEST_F(MatchEngineTest, ASecondLegIsDecidedOnAggregateWithTheFirstLegsSidesReversed) {
    // The home side of this leg is the away side of the next. With the second leg goalless, the
    // 2-0 goes to its away club on aggregate.
    otherLeg.SetResult(2, 0);
    const PlayableFixtureContext secondLeg = CupLeg();
    Play(secondLeg);

    EXPECT_THAT(match->MinutesOf(GameOver), ElementsAre(90));
    EXPECT_EQ(secondLeg.GetFixture().GetWinnerClubId(), secondLeg.GetFixture().GetAwayClubId());
}

TEST_F(MatchEngineTest, AForcedResultIsTheOneRecorded) {
    struct Rigger : Component, IResultOverride {
        using Component::Component;
        // The goals are passed by reference, and returning true makes the changed numbers count.
        bool TryApplyForcedResult(const PlayableFixtureContext&, int& homeGoals, int& awayGoals, int&) override {
            homeGoals = 7;
            awayGoals = 3;
            return true;
        }
    };
    Spawn<Rigger>();
    const PlayableFixtureContext context = Fixture();
    Play(context);

    EXPECT_EQ(context.GetFixture().GetHomeGoals(), 7);
    EXPECT_EQ(context.GetFixture().GetAwayGoals(), 3);
}

TEST_F(MatchEngineTest, RatingsWeighEachKindOfMoment) {
    using enum HighlightOutcome;
    EXPECT_FLOAT_EQ(GetLiveGameRating(std::array{None, None, Save, Assist, Foul}), 7.7f);
    EXPECT_FLOAT_EQ(CalculateGameRating(std::array{HighlightOutcome::Goal, Foul}), 8.5f);
    // A missed chance costs 0.2 to 0.8 and a saved shot earns as much, whatever the hour.
    const struct {
        // One number for each missed or saved chance, in the order of the outcomes: 0 gives the
        // smallest step and 1 the largest.
        std::vector<float> draws;
        std::vector<HighlightOutcome> outcomes;
        float rating;
    } cases[] = {{{0}, {None}, 6.3f}, {{1}, {None}, 5.7f},          {{0}, {Save}, 6.7f},
                 {{1}, {Save}, 7.3f}, {{0, 1}, {None, Save}, 7.1f}, {{1, 0}, {None, Save}, 5.9f}};
    // All start from 6.5. Draws of 0 and 1 for a miss and a save give 6.5 - 0.2 + 0.8 = 7.1; the
    // other way round it is 6.5 - 0.8 + 0.2 = 5.9.
    for (const auto& [draws, outcomes, rating] : cases) {
        Random::Generator().Script(draws);
        EXPECT_FLOAT_EQ(CalculateGameRating(outcomes), rating) << testing::PrintToString(draws);
    }
}

TEST(ShootOut, IsDecidedWhenOneSideCannotBeCaught) {
    struct Case {
        int homeGoals, homeShots, awayGoals, awayShots;
        bool suddenDeath, decided;
    };
    // Of five kicks each, 0 from 2 can still reach 3, but 0 from 3 can reach only 2, so a side
    // with 3 goals has won. A side that has used its five and is behind has lost, even if the
    // other has a kick left. In sudden death a lead counts only after equal kicks: 5 from 6 is
    // open against 4 from 5 and decided against 4 from 6.
    for (const Case& c :
         {Case{3, 3, 0, 2, false, false}, Case{3, 3, 0, 3, false, true}, Case{2, 5, 3, 4, false, true},
          Case{4, 5, 4, 5, false, false}, Case{5, 6, 4, 5, true, false}, Case{5, 6, 4, 6, true, true}}) {
        const MatchScore score{.home{.penaltyGoals = c.homeGoals, .penaltyShotsTaken = c.homeShots},
                               .away{.penaltyGoals = c.awayGoals, .penaltyShotsTaken = c.awayShots}};
        EXPECT_EQ(score.IsPenaltyShootoutDecided(c.suddenDeath), c.decided)
            << c.homeGoals << "/" << c.homeShots << " against " << c.awayGoals << "/" << c.awayShots;
    }
}

}  // namespace
}  // namespace pitchmoor
