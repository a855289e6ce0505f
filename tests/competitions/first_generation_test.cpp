/*
 * Loads clubs, nations and national teams from text tables, plays entire seasons on them and
 * checks the schedule, the league zones and what the season's end changes. Load has to come first,
 * since the databases and the schedule are reached through instances that exist once the table
 * world is in the scene. PlayTableSeason then fills in the results, and raising OnSeasonEnded
 * turns final positions into new tiers, international places and a new schedule.
 */
#include <algorithm>
#include <set>

#include <gmock/gmock.h>

#include "shell/loading_display.h"
#include "support/engine_test.h"
#include "support/table_world.h"

namespace pitchmoor {
namespace {

using enum InternationalCompetition;
using testing::ElementsAre;

// Keeps the percentages in the order they arrive, so that a repeated or missing step shows up.
struct LoadingProbe : Component, ILoadingDisplay {
    using Component::Component;
    void SetShown(bool isShown) override { shown = isShown; }
    void SetPercentage(int percentage) override { percentages.push_back(percentage); }

    bool shown = false;
    std::vector<int> percentages;
};

class FirstGenerationTest : public EngineTest {
protected:
    void Load(std::string clubTable = SmallClubTable()) {
        AddTableWorld(Scene::Root(), std::move(clubTable));
        // Gives the engine a moment to run, so that the tables are read before a test asks for a
        // club.
        RunFor(0.1f);
    }
    static ClubDatabase& Clubs() { return *ClubDatabase::Instance; }
    static ScheduleGenerator& Schedule() { return *ScheduleGenerator::Instance; }
    // The club must exist, as the result of FindClub is dereferenced unchecked. The list comes
    // sorted by standing, best first.
    static TableClubs Table(int clubID) { return Clubs().GetClubsFromSameLeague(*Clubs().FindClub(clubID), true); }
};

TEST_F(FirstGenerationTest, TablesLoadDespiteBlankLinesAndPadding) {
    const auto& screen = Spawn<LoadingProbe>();
    // The first line is skipped as a header, the line holding one space is ignored, and fields are
    // trimmed, so " 0 " becomes id 0 and " MiddleSplit " a kit style.
    Load("header\r\n \r\n 0 ,Ash,ASH,Red,Red, MiddleSplit ,70,0,0,EuropaLeague\r\n");
    EXPECT_EQ(Clubs().FindClub(0)->GetKitStyle(), KitStyle::split);
    EXPECT_EQ(Clubs().FindClub(-1)->GetClubName(), "No club");
    EXPECT_THAT(screen.percentages, ElementsAre(0, 100));
    EXPECT_FALSE(screen.shown);

    const Nation& england = *NationDatabase::Instance->FindNation(0);
    EXPECT_EQ(england.GetCupName(), "Cup");
    EXPECT_EQ(england.GetInternationalCompetitionSpots().GetEuropaLeagueSpots(), 1);
    EXPECT_EQ(NationalTeamDatabase::Instance->FindNationalTeam(0)->GetClubName(), "England");
    EXPECT_EQ(NationalTeamDatabase::Instance->FindNationalTeam(1)->GetClubName(), "Norway");
    EXPECT_EQ(NationalTeamDatabase::Instance->GetEuropeanTeamCount(), "European teams: 1");
}

TEST_F(FirstGenerationTest, AMalformedTableIsReportedAndLeavesNoClubs) {
    Load("header\n1,Ash,ASH,Red,Red,x,70,0,0,None\n2,Elm,ELM,Red,Red,x,high,0,0,None");
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Elm")));
    // The first row is well formed, but one bad row discards the whole table.
    EXPECT_EQ(Clubs().FindClub(1), nullptr);
}

TEST_F(FirstGenerationTest, ZonesFollowTheLevelAndTheNationsPlaces) {
    Nation nation(0, "England", {"Top", "Middle", "Bottom"}, {});
    nation.SetInternationalCompetitionSpots({2, 1, 1});
    // Writes one letter per position, using the spot's enum value as an index into the string, so
    // the letters must stay in the order of the enum.
    const auto zones = [&](int level) {
        std::string letters;
        for (int position = 1; position <= 20; ++position)
            letters += "123PpRrta."[static_cast<int>(nation.GetPositionSpot(level, position, CompetitionType::League))];
        return letters;
    };
    // Places of {2, 1, 1} give two 1s, one 2 and one 3. The top level has no promotion and the
    // bottom level no relegation.
    EXPECT_EQ(zones(0), "1123.............RRR");
    EXPECT_EQ(zones(1), "PPP..............RRR");
    EXPECT_EQ(zones(2), "PPP.................");
}

TEST_F(FirstGenerationTest, ASeasonRunsToItsEndWithOneWinnerOfEverything) {
    Load();
    PlayTableSeason();

    // Home and away are kept in order, so both meetings of two clubs count, while a repeated
    // fixture would collapse and leave the total short.
    std::set<std::pair<int, int>> leaguePairings;
    int finals = 0;
    for (const Gameweek& gameweek : Schedule().GetGameweeks()) {
        for (const Matchday* match : gameweek.GetMatches()) {
            EXPECT_TRUE(match->MatchIsPlayed()) << "week " << gameweek.GetGameweek();
            finals += match->IsFinal();
            if (gameweek.GetNationID() >= 0) leaguePairings.emplace(match->GetHomeTeam(), match->GetAwayTeam());
        }
    }
    // Three leagues of 20 give 20 * 19 ordered pairs each, and one league of five gives 5 * 4.
    EXPECT_EQ(leaguePairings.size(), 3 * 20 * 19 + 5 * 4);
    EXPECT_EQ(finals, 3);
    EXPECT_EQ(Clubs().GetClubsStillInCup(0).size(), 1);
    EXPECT_EQ(Clubs().GetClubsStillInCup(1).size(), 1);

    std::vector<int> weeks;
    for (const Matchday* match : Schedule().GetInternationalMatchdays(true, EuropaLeague))
        weeks.push_back(match->GetWeek());
    // Six rounds of two matches are the group stage of four clubs; weeks 25 and 28 are the two
    // legs that follow.
    EXPECT_THAT(weeks, ElementsAre(3, 3, 6, 6, 9, 9, 15, 15, 17, 17, 19, 19, 25, 28));
    EXPECT_EQ(Schedule().GetInternationalMatchdays(false, ChampionsLeague).size(), 2 * 2 + 1);
}

TEST_F(FirstGenerationTest, TheSeasonsEndMovesClubsAndDrawsTheNextOnlyOnceItWasPlayed) {
    Load();
    // Nothing has been played yet, so tiers and international places have to stay as loaded.
    ClockEvents::OnSeasonEnded.Raise(true);
    EXPECT_EQ(Clubs().FindClub(20)->GetLeagueLevel(), 1);
    EXPECT_EQ(Clubs().FindClub(0)->GetInternationalCompetition(), ChampionsLeague);

    PlayTableSeason();
    // Both tables are taken before the season ends, because afterwards the clubs have moved and
    // their figures start again. Index 17 is the 18th place, the first to go down.
    const TableClubs top = Table(0);
    const TableClubs middle = Table(20);
    EXPECT_GT(top.front()->GetCurrentSeason().GetPoints(), top.back()->GetCurrentSeason().GetPoints());
    ClockEvents::OnSeasonEnded.Raise(false);

    EXPECT_EQ(top[5]->GetInternationalCompetition(), ChampionsLeague);
    EXPECT_EQ(top[6]->GetInternationalCompetition(), EuropaLeague);
    EXPECT_EQ(top[9]->GetInternationalCompetition(), None);
    EXPECT_EQ(top[16]->GetLeagueLevel(), 0);
    EXPECT_EQ(top[17]->GetLeagueLevel(), 1);
    EXPECT_EQ(middle[2]->GetLeagueLevel(), 0);
    EXPECT_FALSE(Schedule().IsFirstMatchPlayed());
    PlayTableSeason();
    // The promoted club now plays in a league of 20, so 19 opponents twice make 38 games.
    EXPECT_EQ(middle[2]->GetCurrentSeason().GetGamesPlayed(), 38);
}

TEST_F(FirstGenerationTest, ATieThatStaysLevelGoesToTheSecondLegsHomeSideByAGoal) {
    Load();
    // So large a value makes goals practically impossible. Both legs would end 0-0, and the tie
    // has to be settled by the goal added to the second.
    Spawn<MatchSettings>(MatchSettings::Values{._overallScoringChance = 1e9f});
    PlayTableSeason();

    const auto legs = Schedule().GetInternationalMatchdays(false, EuropaLeague);
    // Stops the test here if a leg is missing, since the lines below index both.
    ASSERT_EQ(legs.size(), 2);
    EXPECT_EQ(legs[0]->GetMatchScore(), std::pair(0, 0));
    EXPECT_EQ(legs[1]->GetMatchScore(), std::pair(1, 0));
    EXPECT_TRUE(Clubs().FindClub(legs[1]->GetHomeTeam())->GetCurrentInternationalSeason()->GetCompetitionStatus());
    EXPECT_FALSE(Clubs().FindClub(legs[1]->GetAwayTeam())->GetCurrentInternationalSeason()->GetCompetitionStatus());
}

}  // namespace
}  // namespace pitchmoor
