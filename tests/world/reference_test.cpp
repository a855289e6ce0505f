/*
 * Tests the reference world: how its files are loaded, how the database answers queries and what
 * validation reports. Load passes file texts from memory to the loader, while WorldBuilder puts a
 * database together directly. Problems runs the validation and returns its messages; findings that
 * don't make a database invalid go to the fixture's warnings instead.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "engine/io/fields.h"
#include "support/engine_test.h"
#include "support/world_builder.h"
#include "world/reference/world_loader.h"

namespace pitchmoor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using ReferenceTest = EngineTest;

// Also holds TryValidate to its contract wherever it is used: it returns true exactly when it adds
// no message.
ValidationMessages Problems(const TournamentDatabaseSO& database) {
    ValidationMessages messages;
    const bool valid = database.TryValidate(messages);
    EXPECT_EQ(valid, messages.empty());
    return messages;
}

// The index names both files, so the second needs at least an empty object. Files are read through
// the callback, which throws for an unknown path; that is how a lost names file comes about below.
std::shared_ptr<TournamentDatabaseSO> Load(const std::string& first, const std::string& second = "{}") {
    const std::map<std::string, std::string> files{{"world.json", R"({"files": ["a.json", "b.json"]})"},
                                                   {"a.json", first},
                                                   {"b.json", second},
                                                   {"names.txt", "Ann\n"}};
    return LoadTournamentDatabase([&](const std::string& path) {
        if (!files.contains(path)) throw DataError(path + " is missing.");
        return files.at(path);
    });
}

TEST_F(ReferenceTest, TheShippedWorldIsValidAndComplete) {
    const auto world = LoadTournamentDatabase();
    EXPECT_THAT(Problems(*world), IsEmpty());
    EXPECT_THAT(warnings, IsEmpty());

    EXPECT_GE(world->GetNations().size(), 64);
    // National teams are clubs too, so they come on top of the 700.
    EXPECT_GE(world->GetClubs().size(), 700 + world->GetNations().size());
    for (const auto* nation : world->GetNations()) {
        SCOPED_TRACE(nation->GetNationName());
        ASSERT_TRUE(world->GetNationalTeamForNation(nation));
        // A national team's id follows from its nation: nation 4 has team 100004.
        EXPECT_EQ(world->GetNationalTeamForNation(nation)->GetClubId(), 100000 + nation->GetNationId());
        EXPECT_TRUE(nation->GetFirstNamesFile() && nation->GetLastNamesFile());
        // A nation has both leagues and cups or neither.
        EXPECT_EQ(world->GetLeagueTournamentsForNation(nation).empty(),
                  world->GetDomesticCupsForNation(nation).empty());
    }
    // insert reports false for a name already there, so two clubs of the same name fail here.
    std::set<std::string> names;
    for (const auto* club : world->GetClubs())
        EXPECT_TRUE(names.insert(club->GetClubName()).second) << club->GetClubName();
}

// The first file points to nation 4 and league "top", which only the second one defines, so ids
// can't be resolved until both are read. The nation at the head of the first file goes to its
// clubs and its domestic cup, but not to the continental "open".
TEST_F(ReferenceTest, ReferencesReachIntoLaterFilesAndTheFileLendsItsNation) {
    const auto world =
        Load(R"({"nation": 4, "clubs": [{"id": 1, "kitStyle": "split", "primaryColor": "#FF0000"}, {"id": 0}],
        "tournaments": [
            {"id": "cup", "format": "Knockout", "scope": "DomesticCup",
             "entryRules": [{"sourceType": "LeaguePositions", "sourceLeague": "top", "slotCount": 2}]},
            {"id": "open", "format": "Knockout", "scope": "ContinentalClub"}]})",
             R"({"nations": [{"id": 4, "firstNames": "names.txt"}],
        "tournaments": [{"id": "top", "format": "League", "nation": 4, "clubs": [0, 1]}]})");

    const auto* nation = world->GetNationById(4);
    const auto* cup = world->GetTournamentById("cup")->As<KnockoutTournamentDefinitionSO>();
    EXPECT_EQ(*nation->GetFirstNamesFile(), "Ann\n");
    // Clubs keep the order of the file, not of their ids: the first one is club 1, with the split
    // kit and the red shirt.
    EXPECT_EQ(world->GetClubs()[0]->GetNation(), nation);
    EXPECT_EQ(world->GetClubs()[0]->GetFullKitStyleImage(), "Kit styles/Kit_3");
    EXPECT_EQ(world->GetClubs()[0]->GetPrimaryColor(), Color::Rgb(0xff0000));
    EXPECT_EQ(cup->GetNation(), nation);
    EXPECT_THAT(cup->GetEntryRules().at(0).GetSourceLeague()->GetClubIds(), ElementsAre(0, 1));
    EXPECT_FALSE(world->GetTournamentById("open")->As<KnockoutTournamentDefinitionSO>()->GetNation());
}

TEST_F(ReferenceTest, BadFilesAreRefusedByFileAndEntry) {
    // A message names the file, then the path to the entry, with indexes from 0: the second club
    // is clubs[1]. In the last row the id does exist, but it belongs to the knockout itself and
    // not to a league. Only a part of each message is compared.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"clubs": [)", "a.json: parse error"},
        {R"({"clubs": [null]})", "a.json: clubs[0] should be an object"},
        {R"({"clubs": [{}, {"nation": 7}]})", "a.json: clubs[1].nation should be the id of a nation, not 7."},
        {R"({"nations": [{"continent": "Mu"}]})", "a.json: nations[0].continent should be one of"},
        {R"({"nations": [{"lastNames": "lost.txt"}]})", "a.json: nations[0].lastNames should be a file"},
        {R"({"tournaments": [{"id": "x"}]})", "a.json: tournaments[0] should be a tournament with a \"format\""},
        {R"({"tournaments": [{"format": "League", "clubs": [3]}]})",
         "tournaments[0].clubs[0] should be the id of a club"},
        {R"({"tournaments": [{"id": "x", "format": "Knockout", "entryRules": [{"sourceLeague": "x"}]}]})",
         "entryRules[0].sourceLeague should be the id of a league"},
    };
    for (const auto& [file, message] : cases) {
        EXPECT_THAT([&] { Load(file); }, testing::ThrowsMessage<DataError>(HasSubstr(message)));
    }
}

TEST_F(ReferenceTest, QueriesChooseAndOrderTeams) {
    WorldBuilder world;
    auto& nation = world.Nation("England");
    auto& lower = world.League("lower", nation, 1, {50, 70});
    auto& top = world.League("top", nation, 0, {70, 90});
    // A disabled league leaves the general list but still counts for its nation, for the
    // participants and for the tier of its clubs.
    lower._enabled = false;
    const auto& database = *world.database;

    const auto* weak = &world.NationalTeam(nation, 70);
    EXPECT_EQ(database.GetNationalTeamForNation(&nation), weak);
    // The stronger team takes over as the nation's choice, while the weaker one can still be found
    // by id.
    const auto* strong = &world.NationalTeam(nation, 75);
    EXPECT_EQ(database.GetNationalTeamForNation(&nation), strong);
    EXPECT_EQ(database.GetClubById(weak->GetClubId()), weak);

    EXPECT_THAT(database.GetLeagueTournaments(), ElementsAre(&top));
    // Ordered by tier, although the lower league was made first.
    EXPECT_THAT(database.GetLeagueTournamentsForNationId(0), ElementsAre(&top, &lower));
    // Strongest first: 90, 70, 70, 50. On the tie at 70 the club made first leads, which is the
    // one of the lower league. National teams don't appear among the clubs.
    EXPECT_THAT(database.GetParticipantsForContinent(Continent::Europe, TournamentParticipantType::Club),
                ElementsAre(top._clubs[1], lower._clubs[1], top._clubs[0], lower._clubs[0]));
    EXPECT_EQ(database.GetLeagueTierForClub(lower._clubs[0]), 1);
    // -1 stands for a team in no league.
    EXPECT_EQ(database.GetLeagueTierForClub(strong), -1);
    EXPECT_THAT(database.GetDomesticClubsForNationId(9), IsEmpty());
}

TEST_F(ReferenceTest, CyclesAndSeedsCountFromTheirStart) {
    GroupTournamentDefinitionSO finals;
    finals._firstActiveSeason = 3;
    finals._seasonFrequency = 2;
    // Season 1 is two before the first one and would fit the rhythm, but nothing is active before
    // season 3.
    for (int season = 1; season <= 6; ++season) EXPECT_EQ(finals.IsActiveInSeason(season), season == 3 || season == 5);
    // With no gap to count in, season 4 is active too, which the frequency of 2 had left out.
    finals._seasonFrequency = 0;
    EXPECT_TRUE(finals.IsActiveInSeason(4));

    LeaguePositionRule rule{._startPosition = 3, ._outcomeType = LeaguePositionOutcomeType::PromotionPlayoffEntry};
    // No seed start has been set, so there is no seed to give.
    EXPECT_EQ(rule.GetPlayoffSeedForPosition(4), -1);
    rule._playoffSeedStart = 5;
    // Position 4 is one past the start at 3, so the seed is one past 5.
    EXPECT_EQ(rule.GetPlayoffSeedForPosition(4), 6);
}

TEST_F(ReferenceTest, ValidationListsEveryProblemInOrder) {
    WorldBuilder world;
    auto& nation = world.Nation("England", Continent::None);
    // Never added to the database, which is what the last message is about.
    const NationDefinitionSO stranger{._nationName = "Mu"};
    // Ratings 100 and 60 make clubs 0 and 1; the first is over the limit of 99.
    auto& top = world.League("top", nation, 0, {100, 60});
    // Gives two messages: a duplicate in the league, and a club in the leagues 'top' and 'top',
    // since its one league is counted twice.
    top._clubs.push_back(top._clubs[1]);
    top._positionRules = {
        {._label = "Up", ._outcomeType = LeaguePositionOutcomeType::TournamentPlayoffEntry, ._playoffSeedStart = 0}};
    // A single club, a used id and a taken tier give one message each.
    world.League("top", nation, 0, {60});
    world.Cup("cup", stranger, {{._label = "Guest", ._slotCount = 0}});
    // Club 3 is in no league. That only gives a warning, so it is missing from the messages.
    world.Team(nation);

    EXPECT_THAT(
        Problems(*world.database),
        ElementsAre(
            "England: Continent must be set.", "Club 0: Rating must be between 1 and 99.",
            "top: Duplicate club ID 1 in league.", "top: League position rule 'Up' must define a target tournament.",
            "top: League position rule 'Up' must define a playoff seed start of 1 or higher.",
            "top: A league needs at least 2 clubs.", "TournamentDatabase: Duplicate tournament ID 'top'.",
            "cup: Knockout participant count must be at least 2.", "cup: Entry rule 'Guest' must have at least 1 slot.",
            "cup: Entry rule 'Guest' needs a manual club.", "cup: Manual club rule 'Guest' must have exactly 1 slot.",
            "TournamentDatabase: Club 'Club 1' is assigned to multiple leagues: 'top' and 'top'.",
            "TournamentDatabase: Multiple leagues share the same nation/tier combination: 'top' and 'top'.",
            "TournamentDatabase: Cup 'cup' references nation 'Mu' which is not registered in the database."));
    EXPECT_THAT(warnings, ElementsAre("TournamentDatabase: Club 'Club 3' is not assigned to any domestic league."));
}

TEST_F(ReferenceTest, OnlyAKnockoutMayHaveFewerSlotsThanParticipants) {
    WorldBuilder world;
    const WorldBuilder::Entries twenty{WorldBuilder::Quota(Continent::Europe, 20)};
    // 20 entrants for 32 places give no message in a knockout, while the groups below are refused
    // with 20 for 24.
    world.Entered<KnockoutTournamentDefinitionSO>("cup", TournamentScope::ContinentalClub, twenty)._participantCount =
        32;
    world.Entered<GroupTournamentDefinitionSO>("groups", TournamentScope::ContinentalClub, twenty)._participantCount =
        24;
    auto& phase = world.Entered<GroupKnockoutTournamentDefinitionSO>("phase", TournamentScope::ContinentalClub, twenty);
    phase._initialStageMode = InitialStageMode::LeaguePhase;
    // 12 lies between 8 and 16, so no knockout bracket can be filled evenly from it.
    phase._leaguePhaseTeamsAdvancing = 12;

    EXPECT_THAT(Problems(*world.database),
                ElementsAre("groups: Entry rules define 20 slots but tournament expects 24.",
                            "phase: League phase teams advancing must be a power-of-two value of at least 2."));
}

}  // namespace
}  // namespace pitchmoor
