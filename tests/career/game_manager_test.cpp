/*
 * Drives a career through its public calls and checks how it is created, how weeks, matches, trust
 * and transfers change it, and how it ends. Chance is taken out by scripting the random generator:
 * the scripted values are drawn in order, so a script has to match the sequence of draws the
 * called code makes. Weekly effects are set off either by playing on through the calendar or by
 * raising the advance event directly. Several tests reboot, to tell what reached the disk from
 * what was only in memory.
 */
#include <gmock/gmock.h>

#include "career/match_events.h"
#include "career/retirement.h"
#include "engine/core/random.h"
#include "engine/io/files.h"
#include "support/career_test.h"
#include "world/club.h"
#include "world/people/person_database.h"

namespace pitchmoor {
namespace {

using testing::ElementsAre;

struct OutcomeList : Component, IMatchOutcomeList {
    using Component::Component;
    // Emptied at the start of each simulated match, so the list holds the outcomes of the latest
    // one only.
    void BeginSimulatedMatch() override { outcomes.clear(); }
    void AppendSimulatedOutcome(HighlightOutcome outcome) override { outcomes.push_back(outcome); }

    std::vector<HighlightOutcome> outcomes;
};

class GameManagerTest : public CareerTest {
protected:
    static Manager& Boss() { return *PersonDatabase::Instance->GetManagerFromClub(User().GetCurrentClubID()); }
    // ImproveRelationship takes a change, not a target, so the difference is passed: from 100 to
    // 19 that is -81.
    static void SetTrust(int level) { Boss().ImproveRelationship(level - Boss().GetRelationshipLevel()); }
    // Raises the weekly event by itself, so its listeners run without a match being played or the
    // calendar being asked to move on.
    static void Tick() { TimeController::OnAdvance.Raise(1, 1, false); }
};

TEST_F(GameManagerTest, CreatesAPlayerWithHisClubAroundHim) {
    auto newcomer = Newcomer();
    newcomer.FirstName = "Émile";
    StartCareer(newcomer);
    EXPECT_EQ(User().GetAge(), 17);
    // É takes two bytes in UTF-8, so the initial has to be cut by character; taking the first byte
    // would leave a broken name.
    EXPECT_EQ(Career().GetOnlineName(), fmt::format("ÉBloggs#{}", User().GetShirtNumber()));
    EXPECT_GT(Career().GetContract().GetSalary(false), 0);
    EXPECT_EQ(Boss().GetRelationshipLevel(), 100);
    EXPECT_EQ(PersonDatabase::Instance->GetTeammatesFromClub(kSecondTierClub).size(), 5u);
    ASSERT_EQ(Career().GetInterestedClubIDs().size(), 1u);
    EXPECT_EQ(Career().GetInterestedClubIDs().front()->GetClubID(), 11) << "the next better club";
}

TEST_F(GameManagerTest, DrawsAClubThatSuitsTheRatingInACountryWithDivisions) {
    Boot();
    for (const auto& [rating, weakest, strongest] : {std::tuple{30, 46, 50}, {62, 52, 66}, {99, 80, 80}}) {
        for (const auto& [draw, expected] : {std::pair{0.0f, weakest}, {1.0f, strongest}}) {
            // The same value serves both draws, 0 for the low end and 1 for the high end. A rating
            // of 62 thus reaches clubs from 52 to 66, while 99 finds 80 at both ends because the
            // choice has narrowed to one strength.
            Random::Generator().Script({draw, draw});
            ASSERT_TRUE(Career().CreateMyPlayer({.FirstName = "A", .LastName = "B", .StartingRating = rating}));
            EXPECT_EQ(User().GetCurrentClub()->GetRating(), expected) << rating;
            EXPECT_EQ(User().GetCurrentClub()->GetNationID(), kAlbion);
        }
    }
}

TEST_F(GameManagerTest, AFailedCreationChangesNothing) {
    StartCareer();
    // The request names a nation without playable clubs while a career is running, so a creation
    // that cleared the old career before looking for a club would show up here.
    EXPECT_FALSE(Career().CreateMyPlayer({.FirstName = "No", .LastName = "One", .StartingCountryIndex = 7}));
    EXPECT_THAT(TakeErrors(), ElementsAre("GameManager: No playable domestic clubs found for nation ID 7."));
    EXPECT_EQ(User().GetLastName(), "Bloggs");
    EXPECT_TRUE(Career().IsCareerRunning());
}

TEST_F(GameManagerTest, AStyleShapesTheStartingAttributes) {
    const auto values = [](const PlayerStats& stats) {
        std::vector<int> all;
        for (const auto& stat : EnumNames(PlayerStatType{})) all.push_back(stats.GetStatValue(stat.value));
        return all;
    };
    // The values follow the order of the enum. At 40 a dribbler gets 37, three below his rating,
    // in six attributes, and 45 and 50 in the two his style favours. At 97 the highest value is
    // 99.
    EXPECT_THAT(values(CalculateStartingStats(40, PlayerStyle::Dribbler)), ElementsAre(37, 37, 37, 37, 45, 37, 50, 37));
    EXPECT_THAT(values(CalculateStartingStats(97, PlayerStyle::PowerShooter)),
                ElementsAre(97, 94, 99, 94, 94, 94, 94, 94));
    Random::Generator().Script({0, 1, 0, 0, 0, 0, 0, 1});
    // The random style uses one draw for each attribute, in order: 0 gives 35 and 1 gives 44,
    // which is why the second and the eighth stand out.
    EXPECT_THAT(values(CalculateStartingStats(40, PlayerStyle::Random)), ElementsAre(35, 44, 35, 35, 35, 35, 35, 44));
}

TEST_F(GameManagerTest, ARetirementWhoseRewardCannotBeKeptLeavesTheCareerToRetireOnceItCan) {
    StartCareer();
    Saves().SaveData(/*showNotification=*/false);
    const int gems = Gems();
    // As after the game ran as another user.
    options.fileFaults = [](Files::Operation operation, std::string_view name) {
        errno = EACCES;
        return operation == Files::Operation::Read && name.starts_with("preferences");
    };
    // The fault has to be in force during the reboot, since that is when the preferences are read.
    // It is lifted before the retirement, so the refusal below comes from the failed read at
    // startup and not from a file operation failing at that moment.
    Reboot();
    options.fileFaults = {};
    TakeErrors();
    ASSERT_TRUE(Saves().LoadGame(0));
    EXPECT_FALSE(RetireCareer(125));
    EXPECT_TRUE(Career().IsCareerRunning());
    EXPECT_TRUE(Saves().HasSaveGame(0));

    // A fresh start reads the preferences successfully, and the same retirement then goes through.
    // The gem count before it shows that the refused attempt paid nothing.
    Reboot();
    ASSERT_TRUE(Saves().LoadGame(0));
    EXPECT_EQ(Gems(), gems);
    EXPECT_TRUE(RetireCareer(125));
    Reboot();
    EXPECT_EQ(Gems(), gems + 125);
    EXPECT_FALSE(Saves().HasSaveGame(0));
}

TEST_F(GameManagerTest, RetirementPaysOnceAndTheNextCareerStartsClean) {
    StartCareer();
    const int listeners = TimeController::OnAdvance.ListenerCount();
    PlaySeason();
    PlayUntilWeek(4);
    Career().SetInjury(9);
    Career().MakeCaptain();
    Career().GetStanding().ChangeReputation(9);
    Career().AddToSkillsTrainedAmount();
    Career().SetTransferCooldown();
    Career().ToggleNationalTeamStatus();
    Career().AddTrophy(CompetitionType::League, InternationalCompetition::None, PersonalPrize::GoldenBall);
    Career().SignContract(*Career().GetCompatibilityClub(kTopClub), {}, 0);
    Career().AddClubToInterestedClubs(3, true);
    // A copy that stays in scope to the end of the test, so the listener count of the next career
    // is compared while the old entries are still held.
    const auto heldByAScreen = Career().GetInterestedClubIDs();

    RetireCareer(125);
    RetireCareer(125);
    // Gives a delayed save time to come due; one that outlived the retirement would bring the file
    // back.
    RunFor(1);
    EXPECT_EQ(Gems(), 50 + 125);
    EXPECT_FALSE(Saves().HasSaveGame(0)) << "a delayed save was still under way";
    EXPECT_TRUE(PersonDatabase::Instance->GetPersons().empty());

    StartCareer();
    EXPECT_EQ(Calendar().GetSeasonWeek(), (TimeController::SeasonWeek{1, 1}));
    EXPECT_EQ(TimeController::OnAdvance.ListenerCount(), listeners);
    EXPECT_EQ(Career().GetSeasons().size(), 1u);
    EXPECT_THAT((std::array{Money(), Career().GetInjuryStatus(), Career().GetStanding().GetReputation(),
                            Career().GetSkillsTrainedAmount(), Career().GetTransferCooldown()}),
                testing::Each(0));
    EXPECT_THAT((std::array{Career().GetCaptaincyStatus(), Career().HasFutureTransfer(), Career().GetLastRating() > 0,
                            Career().GetRetiredFromNationalTeamStatus(), !Career().GetTrophyCabinet().empty()}),
                testing::Each(false));
}

TEST_F(GameManagerTest, AWeekPaysHealsAndRenewsTraining) {
    StartCareer();
    Career().SignContract(*User().GetCurrentClub(), {3, 1000, 200, 100, 0, 3}, 0);
    Career().MakeCaptain();
    Career().UseWeeklyTraining();
    Career().SetInjury(1);
    Tick();
    MatchEvents::OnGoalScored.Raise(HighlightOutcome::Goal);
    MatchEvents::OnAssistGiven.Raise(HighlightOutcome::Assist);
    // The week brings 1000, the goal 200 and the assist 100, together 1300, and each is paid
    // threefold: 3900 in all.
    EXPECT_EQ(Wallet().GetTotalEarnedSalary(), 3 * 1300);
    EXPECT_TRUE(Career().IsWeeklyTrainingAvailable());
    EXPECT_EQ(Career().GetInjuryStatus(), 0);
    EXPECT_EQ(Career().GetPlayingTime().GetStartingMinute(), PlayingTime::kNever) << "picked before he healed";
}

TEST_F(GameManagerTest, TrustDecidesHisMinutes) {
    StartCareer();
    Career().GetStanding().ChangeReputation(10);
    struct Case {
        int level;
        float luck;
        int startingMinute;
    };
    // The cases sit on the edges of the bands. From 70 he starts, from 20 to 69 he comes on at 74,
    // and below 20 he gets 121, which is past the end of a match. A low first draw overrides this:
    // at trust 0 a draw of 0.1 still puts him in from the start.
    for (const Case& c : {Case{70, 1, 0}, {69, 1, 74}, {20, 1, 74}, {0, 0.1f, 0}, {19, 1, 121}}) {
        SetTrust(c.level);
        Random::Generator().Script({c.luck, 1});
        Career().RandomizePlayingTime();
        EXPECT_EQ(Career().GetPlayingTime().GetStartingMinute(), c.startingMinute) << c.level;
    }
    // A reserve wins back two a week, on top of the week's drift of one either way.
    for (const auto& [draw, level] : {std::pair{0.0f, 11}, {1.0f, 13}}) {
        SetTrust(10);
        Random::Generator().Script({1});
        Career().RandomizePlayingTime();
        ASSERT_EQ(Career().GetPlayingTime().GetStartingMinute(), 121);
        // A week makes many draws, so all of them get the same value, which pins the drift to one
        // end. From 10 the trust goes to 10 + 2 - 1 = 11 or 10 + 2 + 1 = 13.
        const std::vector<float> everyDraw(10'000, draw);
        Random::Generator().Script(everyDraw);
        Tick();
        Random::Generator().Script({});
        EXPECT_EQ(Boss().GetRelationshipLevel(), level) << draw;
    }
}

TEST_F(GameManagerTest, RatingsMoveFansAndReputation) {
    struct Case {
        float rating;
        int reputation;
        int fans;
    };
    // Reputation and fans have different neutral zones: 6.75 already lifts reputation but leaves
    // the fans unmoved, and 6.05 costs reputation only. The pairs 5 and 4.9, and 8 and 7, show the
    // fans' smaller and larger steps.
    for (const Case& c :
         {Case{8, 1, 4}, {7, 1, 2}, {6.75f, 1, 0}, {6.5f, 0, 0}, {6.05f, -1, 0}, {5, -1, -2}, {4.9f, -1, -4}}) {
        Standing standing(10, 50);
        standing.UpdateReputationFromMatchRating(c.rating);
        standing.UpdateFanApprovalFromMatchRating(c.rating);
        EXPECT_EQ(standing.GetReputation(), 10 + c.reputation) << c.rating;
        EXPECT_EQ(standing.GetFanApproval(), 50 + c.fans) << c.rating;
    }
    StartCareer();
    // Without a single international match the average has nothing to divide by and must read 0.
    EXPECT_EQ(Career().GetRecord().GetTotalNationalTeamAverageRating(), 0);
    Career().AddRating(2, /*international=*/true);
    EXPECT_EQ(Career().GetStanding().GetFanApproval(), 50);
    // At the 4 points that a rating of 8 already earns, thirty matches would take the fans from 50
    // to 170, so the expected 100 is the upper limit at work.
    for (int match = 0; match < 30; ++match) Career().AddRating(9, /*international=*/false);
    EXPECT_EQ(Career().GetStanding().GetFanApproval(), 100);
    EXPECT_EQ(Career().GetStanding().GetReputation(), 20);
}

TEST_F(GameManagerTest, ASimulatedCupTieCountsItsGoalsInTheCupAndPaysNoBonus) {
    StartCareer(Newcomer(kSecondTierClub, 70));
    auto& list = Spawn<OutcomeList>();
    const auto fixtures = Schedule().GetFixturesForTeam(kSecondTierClub, -1);
    const auto tie = *std::ranges::find_if(fixtures, &PlayableFixtureContext::IsDomesticCup);
    const bool home = tie.GetFixture().GetHomeClubId() == kSecondTierClub;
    // The score has to be set first, because the simulation shares out the goals his club has
    // already scored. The 3 goes to whichever side is his.
    Schedule().SetFixtureResult(tie, home ? 3 : 0, home ? 0 : 3);

    // Ten above his club, his chances are 0.525 and 0.12.
    Random::Generator().Script({0, 0.52f, 0.53f, 0.11f, 0.53f, 0.13f});
    // The first draw is used up before the goals. Then each goal draws for scorer, and for assist
    // only if he did not score: 0.52 is below 0.525, a goal; 0.53 misses but 0.11 is below 0.12,
    // an assist; 0.53 and 0.13 both miss, so the third goal is not his.
    Career().SimMatchWithPlayer(tie);
    EXPECT_THAT(list.outcomes, ElementsAre(HighlightOutcome::Goal, HighlightOutcome::Assist));
    EXPECT_FLOAT_EQ(Career().GetLastRating(), 5 + 1.5f + 1.2f);
    EXPECT_EQ(Career().GetCurrentSeason().GetCupStats().GetGoals(), 1);
    // Goals in a cup tie go to the cup statistics, but the appearance is counted with the league
    // ones.
    EXPECT_EQ(Career().GetCurrentSeason().GetLeagueStats().GetGamesPlayed(), 1);
    EXPECT_EQ(Money(), 0);

    Career().SetInjury(2);
    // An injured player sits the match out, so the number of games stays at 1.
    Career().SimMatchWithPlayer(tie);
    EXPECT_EQ(Career().GetRecord().GetTotalGames(), 1);
}

TEST_F(GameManagerTest, TheStoppingMinuteDoesNotCarryIntoTheNextMatch) {
    StartCareer();
    PlayOn();
    Career().SimMatchWithPlayer(Schedule().GetFixturesForTeam(kSecondTierClub, -1).front());
    // The simulated match leaves 90 behind. It must be cleared on the way to the next match even
    // when no weekly tick comes between, or he would be taken off then too.
    EXPECT_EQ(Career().GetPlayingTime().GetStoppingMinute(), 90);
    PlayOn();
    ASSERT_EQ(Calendar().GetCurrentSlot(), CalendarSlotType::Weekend) << "so no tick has picked the team again";
    EXPECT_EQ(Career().GetPlayingTime().GetStoppingMinute(), PlayingTime::kNever);
}

TEST_F(GameManagerTest, TotalsSpanClubsAndTheSeasonLeavesOutTheNationalTeam) {
    StartCareer();
    for (const int club : {kGallicClub, kSecondTierClub}) {
        Career().AddGoal(/*international=*/false);
        Career().AddGoal(/*international=*/true);
        // Each round scores before it signs, so the goals fall at two clubs. The two fees add up
        // to 4,000,000,000, more than an int holds, and the total must stop at the maximum instead
        // of wrapping round. The second move takes him back to where he began, which adds no third
        // country.
        Career().SignContract(*Career().GetCompatibilityClub(club), {}, 2'000'000'000);
    }
    EXPECT_EQ(Career().GetRecord().GetTotalGoals(), 4);
    EXPECT_EQ(Career().GetTotalCurrentSeason().GetLeagueStats().GetGoals(), 2);
    EXPECT_EQ(Career().GetRecord().GetDifferentCountriesPlayedIn(), 2);
    EXPECT_EQ(Career().GetRecord().GetTotalTransferSum(), std::numeric_limits<int>::max());
    EXPECT_EQ(Career().GetYearsAtCurrentClub(), 1);
    Calendar().EndSeason();
    EXPECT_EQ(Career().GetTotalCurrentSeason().GetLeagueStats().GetGoals(), 0);
}

TEST_F(GameManagerTest, PersonalPrizesOpenTheDoorToTheNationalTeam) {
    StartCareer(Newcomer(kTopClub, 75));
    for (const auto prize : {PersonalPrize::None, PersonalPrize::GoldenBoot, PersonalPrize::GoldenBall}) {
        // Checked before each prize is added, so the loop shows that neither an award without a
        // prize nor the Golden Boot alone is enough. With the Golden Ball as well he is selected,
        // until he turns the national team down himself.
        EXPECT_FALSE(Career().IsSelectedForNationalTeam());
        Career().AddTrophy(CompetitionType::League, InternationalCompetition::None, prize);
    }
    EXPECT_TRUE(Career().IsSelectedForNationalTeam());
    Career().ToggleNationalTeamStatus();
    EXPECT_FALSE(Career().IsSelectedForNationalTeam());
}

}  // namespace
}  // namespace pitchmoor
