/*
 * Plays careers whose matches come from ScheduleGenerator. The fixture starts one at kTopClub,
 * adds a table world and lets it run briefly; the tests then play a season and read the outcome
 * from the generator and the career. One sends the generator's state through a save file, the
 * other ends his league matches by hand.
 */
#include <algorithm>

#include "career/save/career_snapshot.h"
#include "career/save/save_file.h"
#include "engine/io/packed_fields.h"
#include "support/career_test.h"
#include "support/table_world.h"

namespace pitchmoor {
namespace {

class FirstGenerationCareerTest : public CareerShellTest {
protected:
    FirstGenerationCareerTest() {
        StartCareer(Newcomer(kTopClub));
        AddTableWorld(Scene::Root());
        RunFor(0.1f);
    }
    static ScheduleGenerator& Generator() { return *ScheduleGenerator::Instance; }
};

TEST_F(FirstGenerationCareerTest, ItsRecordsComeBackFromTheSaveFile) {
    PlayTableSeason();
    const std::string played = Pack(Generator().GetGameweeks());
    const int drawWeek = Generator().GetCupDrawWeek();
    Saves().SaveData(/*showNotification=*/false);
    // Overwrites what the generator holds in memory, so that the comparisons below depend on what
    // the file brings back.
    Generator().LoadData({}, 0);

    // The schedule engine has the first claim on a save.
    ScheduleGeneratorV2* engine = std::exchange(ScheduleGeneratorV2::Instance, nullptr);
    RestoreCareer(DeserializeFromFile(Saves().GetFileName() + "0.pm").value());
    ScheduleGeneratorV2::Instance = engine;

    EXPECT_TRUE(Pack(Generator().GetGameweeks()) == played);
    EXPECT_EQ(Generator().GetCupDrawWeek(), drawWeek);
    const auto legs = Generator().GetInternationalMatchdays(false, InternationalCompetition::EuropaLeague);
    // A leg knows its partner by ID, and the lookup must yield the very object listed second, not
    // an equal copy.
    EXPECT_EQ(Generator().GetLinkedMatch(dynamic_cast<DoubleMatchday&>(*legs.at(0)).GetLinkedMatchID()), legs.at(1));
}

TEST_F(FirstGenerationCareerTest, TheUsersMatchesWaitForHimAndWinningThemAllMakesHimChampion) {
    PlayTableSeason(/*simAll=*/false);
    for (Matchday* match : Generator().GetGameweeksForTeam(kTopClub, -1)) {
        ASSERT_FALSE(match->MatchIsPlayed());
        if (match->GetCompetition() != CompetitionType::League) continue;
        // The flag picks the scoring side, true for home, so one goal wins him the match at either
        // ground.
        match->IncreaseGoals(match->TeamIsHomeTeam(kTopClub));
        match->EndMatch();
    }
    EXPECT_EQ(Career().GetCurrentSeason().GetLeagueTitles(), 1);
    EXPECT_EQ(Career().GetTrophyCabinet().size(), 1);
    EXPECT_TRUE(Announces("Club 0 are champions"));

    // At 50 he is good enough for Norway and not for England.
    const auto count = [](int nationID) { return Generator().GetGameweeksForTeam(kTopClub, nationID).size(); };
    EXPECT_EQ(count(0), count(-1));
    EXPECT_EQ(count(1), count(-1) + 8);
}

}  // namespace
}  // namespace pitchmoor
