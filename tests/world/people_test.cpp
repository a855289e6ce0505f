/*
 * Tests the people of the world: their ratings, ageing, shirt numbers and names, and the registry
 * that creates, retires and restores them. The tests share the career, shirts and registry of the
 * fixture and move time with PassWeek and EndSeason. Where an outcome hangs on chance, Script
 * queues the draws before the call that uses them.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/io/packed_fields.h"
#include "world/reference/world_loader.h"
#include "world_test.h"

namespace pitchmoor {
namespace {

using testing::ElementsAre;
using PeopleTest = WorldTest;

// The numbers fit a mean of six terms: the first two pairs, each halved and rounded to even, and
// the last four stats. In the second row both pairs give 62, the sum is 375 and a sixth of it
// 62.5, which goes to 62. In the third, 381 gives 63.5, which goes to 64.
TEST_F(PeopleTest, TheOverallRatingHalvesPairsAndRoundsToEven) {
    EXPECT_EQ(PlayerStats(50, 51, 60, 61, 70, 70, 70, 70).GetAverageRating(), 65);
    EXPECT_EQ(PlayerStats(62, 63, 62, 63, 62, 63, 63, 63).GetAverageRating(), 62);
    EXPECT_EQ(PlayerStats(63, 63, 63, 63, 63, 64, 64, 64).GetAverageRating(), 64);
}

// Age and rating stay the same, so only the club and the presence of a user move the level. The
// first check has to run before MakeUser.
TEST_F(PeopleTest, TheWelcomeFollowsTheUsersLeadOverTheClub) {
    EXPECT_EQ(MakePlayer(1, 20, 0, 50)->GetRelationshipLevel(), 75) << "no user yet";
    MakeUser(20, 0, 60);
    EXPECT_EQ(MakePlayer(1, 20, 0, 50)->GetRelationshipLevel(), 30);
    EXPECT_EQ(MakePlayer(1, 20, 1, 50)->GetRelationshipLevel(), 75);
    EXPECT_EQ(MakePlayer(1, 20, 3, 50)->GetRelationshipLevel(), 100);
}

TEST_F(PeopleTest, WeeklyChancesDependOnAgeAndSpareTheUserGains) {
    struct Case {
        bool user;
        int age;
        float draw;
        int change;
    };
    // Rows stand on both sides of a threshold: at 24 a draw of 0.30 still gains a point and 0.31
    // doesn't. The user gains nothing at 26, even on a draw of 0.
    for (const Case each : {Case{false, 24, 0.30f, 1},
                            {false, 24, 0.31f, 0},
                            {false, 54, 0.74f, -1},
                            {false, 54, 0.76f, 0},
                            {true, 26, 0, 0},
                            {true, 56, 0.21f, -1},
                            {true, 56, 0.23f, 0}}) {
        // Otherwise the user of the row before would still be there while this player is made and
        // the week passes.
        career.user = nullptr;
        const auto player = MakePlayer(each.user ? 0 : 1, each.age, 0, 50);
        if (each.user) career.user = player;
        Script({each.draw, each.draw, each.draw});
        PassWeek();
        // Eight stats of 50 make 400, so what is left over is the net change of the week.
        int sum = 0;
        for (int i = 0; i < kPlayerStatCount; ++i)
            sum += player->GetPlayerStats().GetStatValue(static_cast<PlayerStatType>(i));
        EXPECT_EQ(sum - 400, each.change) << each.age << " " << each.draw;
    }
}

TEST_F(PeopleTest, AShirtNumberIsTakenUntilSomeoneChangesTeam) {
    Player& user = MakeUser(20, 0, 60);
    shirts.ResetAvailableShirtNumbers();
    Script({0, 0, 0});
    EXPECT_EQ(shirts.PickRandomNumber(), 7);
    EXPECT_EQ(shirts.PickRandomNumber(), 8);

    int announced = -1;
    const auto listener = Player::OnTeamChanged.Subscribe([&](int club) { announced = club; });
    user.ChangeTeam(2);
    // Number 7 was picked above, so getting it again shows that the change of team freed the
    // numbers.
    EXPECT_EQ(user.GetShirtNumber(), 7);
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(career.cacheClearings, 1);
}

TEST_F(PeopleTest, ANewCareerFillsTheBestClubsFirst) {
    MakeUser(18, 3, 40);
    persons.InitializeNpcPlayersForNewSave();
    // A second call must not fill the clubs again: 8 people remain.
    persons.InitializeNpcPlayersForNewSave();
    EXPECT_EQ(persons.GetPersons().size(), 8);
    // Ids are handed out in order, so id 1 marks the club whose players were made first.
    EXPECT_EQ(persons.GetTeammatesFromClub(2).at(0)->GetPersonID(), 1);

    persons.EnsureMinimumPlayersForClub(*world.database->GetClubById(3), 4, Person::kUserID);
    std::vector<Position> positions;
    for (const Player* player : persons.GetTeammatesFromClub(3)) {
        positions.push_back(player->GetPosition());
        EXPECT_NEAR(player->GetPlayerStats().GetAverageRating(), 35, 5);
    }
    // Positions go round in turn, so the fourth player is an attacker again.
    EXPECT_THAT(positions,
                ElementsAre(Position::Attacker, Position::Midfielder, Position::Defender, Position::Attacker));
}

TEST_F(PeopleTest, NamesAreTrimmedAndFallBackWithAWarning) {
    // With one usable name among blank lines, the result is the same whatever the draw.
    england._lastNamesFile = std::make_shared<std::string>("\n  Müller \r\n \n");
    england._firstNamesFile = nullptr;
    EXPECT_EQ(PersonDatabase::GetRandomNameFromCountry(0, PersonDatabase::kLastName), "Müller");
    EXPECT_EQ(PersonDatabase::GetRandomNameFromCountry(0, PersonDatabase::kFirstName), "Alex");
    EXPECT_THAT(warnings, ElementsAre("PersonDatabase: Missing or empty first names file for nation 0."));
}

TEST_F(PeopleTest, TheManagerOfAStrongerClubExpectsMore) {
    MakeUser(20, 0, 60);
    persons.EnsureManagerForLoadedSave(0);
    Manager& manager = *persons.GetManagerFromClub(0);
    for (const auto& [rating, change] : {std::pair{8.9f, 7}, {8.7f, 3}, {6.7f, 0}, {4.9f, -3}, {4.7f, -10}}) {
        // Brings the level back to 50, for instance by -7 from 57, so the changes of the rows
        // don't add up.
        manager.ImproveRelationship(50 - manager.GetRelationshipLevel());
        Script({0});
        persons.ImpactOnManagerRelationship(rating);
        EXPECT_EQ(manager.GetRelationshipLevel(), 50 + change) << rating;
    }
}

TEST_F(PeopleTest, VeteransRetireAfterAgeingAndTheirIdsAreNeverReused) {
    persons.Add(std::make_shared<Manager>(0, 1, "Old", "Hand", 0, 60, true));
    const auto veteran = MakePlayer(2, 35, 0, 70);
    persons.Add(veteran);
    persons.InitializeFootballWorld(nullptr);

    // Nobody ages or retires when the season can't be saved: after the next season end the manager
    // is 61, one year up from 60.
    EndSeason(/*canSave=*/false);
    EXPECT_EQ(persons.GetPersons().size(), 2);
    EndSeason();
    EXPECT_EQ(persons.GetPlayers().size(), 4);
    EXPECT_EQ(persons.GetPlayers().at(0)->GetPersonID(), 3);
    EXPECT_EQ(persons.GetManagerFromClub(0)->GetAge(), 61);
    EndSeason();
    // The veteran retired at 36 and no longer follows the clock, so the third season end leaves
    // that age alone.
    EXPECT_EQ(veteran->GetAge(), 36);

    const FootballWorldState history = persons.GetFootballWorldState();
    persons.ResetForNewSave();
    // The two people added above have ids 1 and 2, and two saved seasons used 3 to 10. Nobody is
    // loaded here, so the next id can only come from the history.
    persons.LoadData({}, &history);
    EXPECT_EQ(persons.GetNextPersonID(), 11);
}

TEST_F(PeopleTest, SavedPeopleComeBackOnTheClockAndTheMissingAreMadeUp) {
    const auto dropped = MakePlayer(5, 20, 1, 70);
    persons.Add(dropped);
    persons.EnsureNationalTeamManager(0, /*newSave=*/true);
    const std::string bytes = Pack(persons.GetPersons());

    std::vector<SavedPerson> saved;
    Unpack(bytes, saved);
    const auto replaced = MakePlayer(5, 30, 2, 40);
    // Puts a second person with id 5 in front. The later entry wins, as the packed bytes are the
    // same as before.
    saved.insert(saved.begin(), {.player = replaced});
    persons.LoadData(std::move(saved));
    EXPECT_EQ(Pack(persons.GetPersons()), bytes);

    MakeUser(20, 1, 60);
    persons.EnsureNpcPlayersForLoadedSave();
    EXPECT_EQ(persons.GetManagerFromClub(1)->GetRelationshipLevel(), 100);
    EXPECT_EQ(persons.GetNationalTeamManager(0)->GetPersonID(), 6);
    EXPECT_EQ(persons.GetTeammatesFromClub(1).size(), 3);
    EXPECT_EQ(persons.GetTeammatesFromClub(2).size(), 2);

    const Player& restored = *persons.GetPlayers().at(0);
    // Only the restored player may follow the clock. The test keeps the other two objects alive,
    // so their unchanged ages show that they no longer do.
    for (int week = 0; week < 50; ++week) PassWeek();
    EndSeason();
    EXPECT_EQ(restored.GetAge(), 21);
    EXPECT_GT(restored.GetPlayerStats().GetAverageRating(), 70);
    EXPECT_EQ(dropped->GetAge(), 20);
    EXPECT_EQ(dropped->GetPlayerStats().GetAverageRating(), 70);
    EXPECT_EQ(replaced->GetAge(), 30);
}

TEST_F(PeopleTest, TheShippedWorldKeepsUniqueIdsThroughTwentyFiveSeasons) {
    career.database = LoadTournamentDatabase();
    MakeUser(17, 0, 50);
    persons.InitializeNpcPlayersForNewSave();
    for (int season = 0; season < 25; ++season) {
        PassWeek();
        EndSeason();
    }

    std::set<int> ids;
    for (const Player* player : persons.GetPlayers()) {
        EXPECT_TRUE(ids.insert(player->GetPersonID()).second);
        EXPECT_LT(player->GetAge(), 36);
    }
    // Retired footballers stay in the history: 400 at the start and 200 more each season make
    // 5,400.
    EXPECT_EQ(persons.GetFootballWorldState().GetFootballers().size(), 400 + 25 * 200);
    // Each active player accounts for one listener, so a retired one left on the clock would raise
    // the count.
    EXPECT_EQ(ClockEvents::OnAdvance.ListenerCount(), std::ssize(ids) + 2) << "the user and the registry listen too";
    EXPECT_THAT(warnings, testing::IsEmpty());
}

}  // namespace
}  // namespace pitchmoor
