/*
 * Checks the career's clock: how far one request to advance goes, what stops it, what is played on
 * the way and how seasons, transfer windows and retirement follow. Press requests an advance and
 * lets it settle, while the fixture records the week of each tick from the start. Ceremonies and
 * Overlay take the place of real components in the scene and write down the calls they get.
 * Settings are changed before the career starts.
 */
#include <gmock/gmock.h>

#include "career/advance_interfaces.h"
#include "support/career_test.h"
#include "world/club.h"
#include "world/reference/world_loader.h"

namespace pitchmoor {
namespace {

using enum CalendarSlotType;
using testing::ElementsAre;

struct Ceremonies : Component, IAwardCeremonies {
    bool IsCeremonyUnderWay() const override { return false; }
    using Component::Component;
    bool ShouldStopAutoAdvanceForWeek(int week) const override { return week == dueWeek; }
    void TryHandleCeremoniesForWeek(int, int week) override { handled.push_back(week); }

    // No week is -1, so by default no stop is asked for.
    int dueWeek = -1;
    std::vector<int> handled;
};

struct Overlay : Component, ICalendarOverlay {
    using Component::Component;
    // Reads the target without checking it, so this overlay suits only an advance that has a match
    // ahead.
    void ConfigureCalendar(TimePoint, int, int, const std::optional<PlayableFixtureContext>& target) override {
        calls.push_back(fmt::format("towards {}", target->GetWeek()));
    }
    Routine ShowAsync(std::string text) override {
        calls.push_back(text);
        // Waiting a frame makes the advance really suspend here, which gives a second request the
        // chance to interfere.
        co_await NextFrame();
    }
    Routine AnimateCalendarAdvanceAsync(TimePoint target) override {
        calls.push_back(fmt::format("{} {}", target.week, NameOf(target.slot)));
        co_await NextFrame();
    }
    void HideImmediate() override {}

    std::vector<std::string> calls;
};

class ClockTest : public CareerShellTest {
protected:
    static TimePoint Now() { return Calendar().GetCurrentTimePoint(); }
    void Press() {
        Calendar().Advance(false);
        Settle();
    }
    // A slot without fixtures counts as played too, so ask only about slots that have some.
    static bool IsPlayed(TimePoint time) {
        return std::ranges::all_of(Schedule().GetFixturesForSlot(time.week, time.slot),
                                   &PlayableFixtureContext::FixtureIsPlayed);
    }

    std::vector<int> ticks;
    // Declared after ticks, so it is destroyed before the vector that its handler writes to.
    Subscription _ticks = TimeController::OnAdvance.Subscribe([this](int, int week, bool) { ticks.push_back(week); });
};

TEST_F(ClockTest, StandsStillWithoutACareer) {
    Boot();
    // Every way to move the clock is tried, and none may take it off its starting point in week 0,
    // where the window counts as open.
    Calendar().Advance(false);
    Calendar().Advance(true);
    Calendar().CallOnAdvance(true);
    Calendar().AdvanceSeason(1);
    RunFor(1);
    EXPECT_EQ(Now(), (TimePoint{0, Midweek}));
    EXPECT_TRUE(Calendar().CheckTransferWindow());
    EXPECT_FALSE(Saves().HasSaveGame(0));
}

TEST_F(ClockTest, ANewCareerStopsBeforeTheFirstMatchAndSaves) {
    StartCareer();
    EXPECT_EQ(Now(), (TimePoint{1, Weekend}));
    EXPECT_EQ(CurrentScreen(), "Prematch");
    EXPECT_EQ(Schedule().GetPlayedFixtureCount(), 0);
    // The user's own match is still unplayed, so another press must not pass it.
    Press();
    EXPECT_EQ(Now(), (TimePoint{1, Weekend}));
    RunFor(0.6f);
    EXPECT_TRUE(Saves().HasSaveGame(0));
}

TEST_F(ClockTest, ARequestTicksOnceAndStopsAfterFourteenDaysOrAtTheMatch) {
    StartCareer(Newcomer(kGallicClub));
    PlayOn();
    const int money = Money();
    auto& overlay = Spawn<Overlay>();
    Calendar().Advance(false);
    // Two more requests arrive before the first has run; they must neither add steps nor pay
    // twice.
    Calendar().Advance(true);
    Calendar().CallOnAdvance(true);
    Settle();
    // Each slot is half a week, so the four steps from the weekend of week 2 to the midweek of
    // week 3 make the fourteen days. The next press needs only three steps to reach the match.
    EXPECT_EQ(Now(), (TimePoint{3, Midweek}));
    EXPECT_THAT(ticks, ElementsAre(1, 2));
    EXPECT_EQ(Money(), money + Career().GetContract().GetSalary(false));
    EXPECT_THAT(overlay.calls,
                ElementsAre("towards 5", "Advancing...", "2 Weekend", "2 Midweek", "3 Weekend", "3 Midweek"));
    Press();
    EXPECT_EQ(Now(), (TimePoint{5, Weekend}));
    EXPECT_TRUE(Calendar().GetCurrentPlayerFixture());
}

TEST_F(ClockTest, StopsForCeremoniesAndOnTheLastDayOfAWindow) {
    // The end of 3.5 reaches into week 4, so the second press stops at that week's midweek. The
    // first is stopped by the ceremony due in week 2.
    settings.clock._winterWindow = {2, 3.5f};
    settings.clock._maxAutoAdvanceDaysBetweenStops = 0;
    StartCareer(Newcomer(kGallicClub));
    auto& ceremonies = Spawn<Ceremonies>();
    ceremonies.dueWeek = 2;
    PlayOn();
    Press();
    EXPECT_EQ(Now(), (TimePoint{2, Midweek}));
    Press();
    EXPECT_EQ(Now(), (TimePoint{4, Midweek}));
    // Ceremonies are handled in every week passed, not just in the one that stopped the clock.
    EXPECT_THAT(ceremonies.handled, ElementsAre(1, 2, 3, 4));
}

TEST_F(ClockTest, AMatchdayThatTheUserDoesNotTakeIsStillPlayed) {
    StartCareer();
    // Club -1 leaves him without a club, so the matchday on which the calendar stands is no longer
    // his and has to be simulated.
    Career().SignContract(*Career().GetCompatibilityClub(-1), {}, 0);
    Press();
    EXPECT_TRUE(IsPlayed({1, Weekend}));
}

TEST_F(ClockTest, ATransferOnTheWayToAMatchCancelsIt) {
    settings.clock._winterWindow = {3, 4};
    StartCareer();
    PlayUntilWeek(2);
    PlayOn();
    Career().SignContract(*Career().GetCompatibilityClub(kGallicClub), {}, 0);
    // Straight to the weekend, so that the window opens on the way to the old club's cup tie.
    Calendar().LoadData(1, 3, Weekend);
    // Jumping with LoadData plays nothing, so the weekend's fixtures are settled here and the
    // press starts with a clean slot.
    Schedule().SimulateUnplayedFixturesForSlot(3, Weekend);
    Press();
    EXPECT_EQ(User().GetCurrentClubID(), kGallicClub);
    EXPECT_EQ(Now(), (TimePoint{4, Midweek}));
    // The match he was heading for is played without him, and the clock runs on past it.
    EXPECT_TRUE(IsPlayed({3, Midweek}));
}

TEST_F(ClockTest, TheSeasonRollsOverWhenAllIsPlayed) {
    StartCareer();
    std::vector<std::string> heard;
    const auto listener = TimeController::OnSeasonEnded.Subscribe([&](bool canSave) {
        // Reads the clock inside the event: season 2 and week 0 show that listeners are called
        // after the calendar has turned over.
        heard.push_back(fmt::format("{} {} {} {}", canSave, Calendar().GetSeason(), Calendar().GetWeek(),
                                    Schedule().GetUnplayedFixtureCount()));
    });
    PlaySeason();
    EXPECT_THAT(heard, ElementsAre("true 2 0 0"));
    EXPECT_EQ(CurrentScreen(), "EndSeasonReview");
    EXPECT_EQ(Schedule().GetPlayedFixtureCount(), 0);
    EXPECT_EQ(User().GetAge(), 18);
    EXPECT_THAT(ticks, testing::Not(testing::Contains(0)));
    EXPECT_TRUE(Announces("Career saved"));
}

TEST_F(ClockTest, TheSeasonEndsWithoutFixturesAndBeyondTheFallbackWeek) {
    settings.clock._fallbackWeekLimit = 2;
    StartCareer(Newcomer(kGallicClub));
    // Week 3 is past the limit of 2, so the season ends although fixtures remain. Below, an empty
    // schedule is enough to end it.
    Calendar().LoadData(1, 3);
    Press();
    EXPECT_EQ(Calendar().GetSeason(), 2);

    Schedule().LoadData(nullptr, {}, {});
    Press();
    EXPECT_EQ(Calendar().GetSeason(), 3);
}

TEST_F(ClockTest, WholeSeasonsPassWithoutTicks) {
    StartCareer();
    Calendar().AdvanceSeason(2);
    RunFor(2);
    EXPECT_EQ(Calendar().GetSeasonWeek(), (TimeController::SeasonWeek{3, 0}));
    EXPECT_THAT(ticks, ElementsAre());
}

TEST_F(ClockTest, AnswersForTheNearestWindow) {
    StartCareer();
    struct Case {
        int week;
        TimeController::SeasonWeek closest;
        int weeksTill;
    };
    // Inside a window the answer is the current week and 0. From week 2 the next opens in week 9,
    // so 7. After the last one it is week 0 of the next season, 10 weeks on from week 11.
    for (const Case& c : {Case{1, {1, 1}, 0}, {2, {1, 9}, 7}, {10, {1, 10}, 0}, {11, {2, 0}, 10}}) {
        Calendar().LoadData(1, c.week);
        EXPECT_EQ(Calendar().GetClosestTransferWindow(), c.closest) << c.week;
        EXPECT_EQ(Calendar().GetWeeksTillTransferWindow(), c.weeksTill) << c.week;
    }
}

TEST_F(ClockTest, RemindsOfTheLastContractYearOnceBetweenWindows) {
    StartCareer();
    Career().SignContract(*User().GetCurrentClub(), {1, 100, 0, 0, 0, 2}, 0);
    const auto remindsIn = [&](int week) {
        // Lets earlier announcements run out, so that only a new one can be found.
        RunFor(6);
        Calendar().LoadData(1, week);
        Calendar().CheckTransferWindow();
        return Announces("last year of his contract, and Club 12");
    };
    EXPECT_TRUE(remindsIn(2));
    EXPECT_FALSE(remindsIn(3));
    // Week 3 lies in the same gap as week 2, week 9 is inside a window, and week 11 begins a new
    // gap in which he is reminded again.
    EXPECT_FALSE(remindsIn(9));
    EXPECT_TRUE(remindsIn(11));
}

TEST_F(ClockTest, AgeEndsTheCareer) {
    settings.misc.RetirementAge = 18;
    StartCareer();
    // He turns 18 here and reaches the retirement age, which gives him one more season. The second
    // end of season closes the career and puts the clock back to where it stands without one.
    Calendar().EndSeason();
    EXPECT_TRUE(Announces("One last season for Bloggs"));
    RunFor(6);
    Calendar().EndSeason();
    EXPECT_TRUE(Announces("Bloggs calls time"));
    Press();
    EXPECT_EQ(CurrentScreen(), "Retirement");
    EXPECT_EQ(Now(), (TimePoint{0, Midweek}));
}

using LongShippedCareer = CareerTest;

TEST_F(LongShippedCareer, RunsForSeasonsAndLeavesNoFixtureUnplayed) {
    world = LoadTournamentDatabase();
    settings = CareerSettings::Shipped();
    StartCareer({.FirstName = "Joe", .LastName = "Bloggs"});
    EXPECT_GT(Career().GetContract().GetSalary(false), 0);
    const auto listener = TimeController::OnSeasonEnded.Subscribe([&] {
        EXPECT_EQ(Schedule().GetUnplayedFixtureCount(), 0);
        // The last fixture must come before the fallback limit, or the season could be cut off
        // with matches left.
        EXPECT_LT(Schedule().GetLastScheduledWeek(), settings.clock._fallbackWeekLimit);
    });
    PlaySeason();
    PlayUntilWeek(20);
    Saves().SaveData(false);
    const int games = Career().GetRecord().GetTotalGames();
    // The save from week 20 is loaded into a fresh start, and the next season's end has to be
    // reached from there: two birthdays after 17 make 19.
    Reboot();
    ASSERT_TRUE(Saves().LoadGame(0));
    EXPECT_EQ(Career().GetRecord().GetTotalGames(), games);
    PlaySeason();
    EXPECT_EQ(User().GetAge(), 19);
}

}  // namespace
}  // namespace pitchmoor
