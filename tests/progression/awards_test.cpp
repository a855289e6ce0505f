/*
 * Covers the yearly prizes from the sharing out of goals to the evening itself. The ranking tests
 * feed made-up footballers and the shipped tuning to plain functions and compare whole lists of
 * numbers. The text tests check titles and rows in four languages. The ceremony tests run a career
 * with a single prize in a known week, and follow it through the calendar, a running celebration,
 * a save and two restarts to the trophy cabinet and the unlocks.
 */
#include "career/game_manager.h"
#include "career/save/save_manager.h"
#include "career/time_controller.h"
#include "competitions/schedule_generator_v2.h"
#include "engine/graphics/rich_text.h"
#include "engine/io/preferences.h"
#include "engine/text/localization.h"
#include "progression/awards/award_candidates.h"
#include "progression/awards/award_ranking.h"
#include "progression/awards/career_unlocks.h"
#include "progression/awards/ceremony_view.h"
#include "progression/awards/prize_ceremony.h"
#include "progression/training/badges.h"
#include "shell/celebration.h"
#include "support/career_test.h"
#include "support/engine_test.h"

namespace pitchmoor {
namespace {

using enum PersonalPrize;
using Numbers = std::vector<int>;

// Goes through std::invoke, so a free function such as IdOf and a member function such as GetGoals
// can both serve as the projection.
template <class Projection>
Numbers Each(const AwardList& list, Projection projection) {
    Numbers numbers;
    for (const RankingPlayer& entry : list) numbers.push_back(std::invoke(projection, entry));
    return numbers;
}

int IdOf(const RankingPlayer& entry) {
    return entry.GetPlayer().personID;
}

/// With the shipped tuning, which the engine's assets hold.
using AwardRanking = EngineTest;

TEST_F(AwardRanking, GoalsAreSharedByWeightUpToACap) {
    const AwardSettings settings = AwardSettings::FromAssets();
    // Worked out for the quarter of a club's goals that one footballer may take: of 10, at most 2.
    const struct {
        std::vector<float> weights;
        int total;
        // The cap may leave goals unshared: four equal weights get 2 each of 10, and 2 goals go to
        // nobody. With a total of 1 the cap still lets one goal through, to the heavier weight. A
        // negative total gives zeros, and no weights give an empty list.
        Numbers shares;
    } cases[] = {{{1, 1, 1, 1}, 10, {2, 2, 2, 2}},
                 {{9, 1, 1, 1, 1, 1}, 10, {2, 2, 2, 2, 1, 1}},
                 {{1, 1, 1, 1, 1, 1, 1, 1}, 10, {2, 2, 1, 1, 1, 1, 1, 1}},
                 {{1, 2}, 1, {0, 1}},
                 {{1, 2}, -3, {0, 0}},
                 {{}, 5, {}}};
    const float exponent = settings._distributionWeightExponent;
    for (const auto& [weights, total, shares] : cases) {
        EXPECT_EQ(DistributeTotal(weights, total, exponent, settings._maxGoalSharePerPlayer), shares);
    }
}

TEST_F(AwardRanking, ListsAreOrderedFilteredByAgeAndDrawnApart) {
    const AwardSettings settings = AwardSettings::FromAssets();
    AwardList field;
    // All twelve start level on 20 goals and 10 assists, aged 18 to 29, and only the rating, equal
    // to the id, sets them apart.
    for (int id = 1; id <= 12; ++id) field.emplace_back(Nominee{.personID = id, .age = 17 + id, .rating = id}, 20, 10);

    // The two of lowest rating drop out, and the level totals are spread until no two goal counts
    // are equal. The outer parentheses in the checks keep the macro from splitting the lists at
    // their commas.
    const AwardList boot = FinalizeRanking(GoldenBoot, GetTop10(GoldenBoot, field, settings));
    EXPECT_EQ(Each(boot, IdOf), (Numbers{12, 11, 10, 9, 8, 7, 6, 5, 4, 3})) << "the better player wins a tie";
    EXPECT_EQ(Each(boot, &RankingPlayer::GetGoals), (Numbers{26, 23, 22, 21, 20, 19, 18, 17, 16, 15}));
    EXPECT_EQ(Each(boot, &RankingPlayer::GetAssists), (Numbers{12, 11, 10, 10, 10, 10, 10, 10, 10, 10}));
    EXPECT_EQ(boot[0].GetVotePercentage(), 0);

    // Six are left, as many as are 23 or younger. Unlike the Golden Boot, this prize is voted on,
    // so the percentages are added up.
    const AwardList young = FinalizeRanking(BestYoungPlayer, GetTop10(BestYoungPlayer, field, settings));
    EXPECT_EQ(Each(young, &RankingPlayer::GetGoals), (Numbers{28, 23, 22, 21, 20, 19}));
    EXPECT_EQ(Each(young, &RankingPlayer::GetAssists), (Numbers{14, 13, 12, 11, 10, 9}));
    float votes = 0;
    for (const RankingPlayer& entry : young) votes += entry.GetVotePercentage();
    EXPECT_NEAR(votes, 99.9, 0.001);

    // A single veteran is left, and GetTop10 by itself has already lifted his goals from 20 to 28.
    // Numbers{28} is a list holding 28, not 28 zeros.
    EXPECT_EQ(Each(GetTop10(BestVeteran, field, settings), &RankingPlayer::GetGoals), Numbers{28});
    EXPECT_TRUE(GetTop10(None, field, settings).empty());
}

// 75 and 80 average 77.5, 77 and 80 average 78.5, and both come to 78, the even neighbour.
// Ordinary rounding would make the second 79. The last four badges show the values 1 to 4, in
// another order than they were given.
TEST(Badges, PairsOfAttributesAreRoundedToEven) {
    const PlayerStats stats(75, 77, 80, 80, 1, 2, 3, 4);
    Numbers values;
    for (int type = 0; type < 6; ++type) values.push_back(Badges::GetValue(static_cast<BadgeType>(type), stats));
    EXPECT_EQ(values, (Numbers{78, 78, 2, 3, 1, 4}));
}

using CeremonyTextsTest = EngineTest;

// The word for the winner stands after the prize in English and before it in Dutch, so a title
// cannot be joined from parts in one fixed order.
TEST_F(CeremonyTextsTest, TitleAndRowsAreWholeSentencesOfTheLanguage) {
    const struct {
        const char *language, *title, *row;
    } cases[] = {
        {"English", "Young Player of the Year winner", "<i>Muralla</i> Lugo (34 years old, 84 rating)"},
        {"Dutch", "Winnaar Talent van het Jaar", "<i>Muralla</i> Lugo (34 jaar, beoordeling 84)"},
        {"Spanish", "Mejor Joven del Año: ganador", "<i>Muralla</i> Lugo (34 años, media 84)"},
        {"Portuguese", "Revelação do Ano: vencedor", "<i>Muralla</i> Lugo (34 anos, nível 84)"},
    };
    for (const auto& [language, title, row] : cases) {
        ASSERT_TRUE(Localization::SetLanguage(language));
        EXPECT_EQ(PrizeWinnerTitle(BestYoungPlayer), title);
        // The club's name shows as it stands, markup and all.
        EXPECT_EQ(StripMarkup(NomineeDetails("<i>Muralla</i> Lugo", 34, 84)), row);
    }
    EXPECT_TRUE(Localization::GetMissingTerms().empty());
}

class CeremonyTest : public CareerShellTest {
protected:
    /// The second league's cup is played on this midweek too.
    static constexpr int kWeek = 3;

    void Compose(Node& game) override {
        CareerShellTest::Compose(game);
        AwardSettings awards = AwardSettings::FromAssets();
        // Replaces the shipped calendar of prizes, so no other ceremony can come in between or add
        // a trophy.
        awards._awardCeremonyDefinitions = {{GoldenBall, kWeek}};
        game.AddChild().Add<PrizeCeremony>(awards);
        game.AddChild().Add<CareerUnlocks>();
    }

    static PrizeCeremony& Awards() { return *PrizeCeremony::Instance; }
    // Enough league goals to put the user at the head of the ranking, as the last test confirms.
    static void ScoreAHundred() { Career().GetCurrentSeason().GetLeagueStats().SetGoal(100); }
};

TEST_F(CeremonyTest, ItComesBeforeAMatchOfItsDayAndPassesOverTheLowerTiers) {
    StartCareer();
    ScoreAHundred();
    // Starts from the weekend with its fixtures already played, so that the next step of the
    // calendar reaches the midweek, where ceremony and cup match fall together.
    Calendar().LoadData(1, kWeek, CalendarSlotType::Weekend);
    Schedule().SimulateUnplayedFixturesForSlot(kWeek, CalendarSlotType::Weekend);
    Calendar().Advance(/*simAllGames=*/false);
    Settle();
    ASSERT_TRUE(Awards().IsCeremonyUnderWay());
    EXPECT_EQ(CurrentScreen(), "Ceremony");
    // Even a hundred goals win nothing here, while the same tally at a top club does in the next
    // test.
    EXPECT_TRUE(Career().GetTrophyCabinet().empty());

    // The match was held back, not skipped: the next step leads to it.
    Calendar().Advance(/*simAllGames=*/false);
    EXPECT_EQ(CurrentScreen(), "Prematch");
}

TEST_F(CeremonyTest, ItWaitsForTheNewspaperSurvivesARestartAndIsWonOnce) {
    StartCareer(Newcomer(kTopClub));
    ScoreAHundred();
    Celebration::IsRunning = true;
    // Asked twice for the same week, yet the cabinet must hold one trophy at the end.
    Awards().TryHandleCeremoniesForWeek(1, kWeek);
    Awards().TryHandleCeremoniesForWeek(1, kWeek);
    Step(5);
    EXPECT_NE(CurrentScreen(), "Ceremony");
    // Saved while the ceremony is still waiting, so its appearance after the restart shows that
    // the wait itself is kept.
    Saves().SaveData(/*showNotification=*/false);

    Reboot();
    ASSERT_TRUE(Saves().LoadGame(0));
    Step(5);
    EXPECT_EQ(CurrentScreen(), "Ceremony");
    EXPECT_TRUE(CareerUnlocks::HasWonGoldenBall());

    // Wipes the stored preferences but not the saved career, which leaves the cabinet as the
    // source for the unlocks.
    Preferences::DeleteAll();
    Reboot();
    ASSERT_TRUE(Saves().LoadGame(0));
    Step(5);
    ASSERT_EQ(Career().GetTrophyCabinet().size(), 1u);
    EXPECT_EQ(Career().GetTrophyCabinet()[0].GetPersonalPrize(), GoldenBall);
    EXPECT_EQ(IdOf(Awards().GetTop10Dicts().at(GoldenBall).front()), Person::kUserID);
    EXPECT_TRUE(CareerUnlocks::HasWonTrophy() && CareerUnlocks::HasWonGoldenBall()) << "restored from the cabinet";
}

}  // namespace
}  // namespace pitchmoor
