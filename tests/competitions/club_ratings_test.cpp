/*
 * Plays small worlds to a chosen finish, applies the end-of-season rating changes and compares the
 * ratings of the whole database. Random rolls are scripted, so the number and order of values in a
 * script must match the rolls the rating code takes, club by club. New ratings, tiers and
 * competitions are read from the career's cached club records, and the last tests check how those
 * records are built and how a competition's rank is found from its id and name.
 */
#include "competitions/season_end/club_ratings.h"

#include "competitions/continental_competition.h"
#include "competitions/season_end/club_rating_settings.h"
#include "engine/core/random.h"
#include "played_world.h"
#include "world/club.h"

namespace pitchmoor {
namespace {

using enum InternationalCompetition;

struct Tuning : Component, ClubRatingSettings {
    using Component::Component;
};

class ClubRatingsTest : public PlayedWorldTest {
protected:
    /// The ratings after a season's end.
    Ids Rate() {
        ApplyDynamicClubRatings(Season(), Preview());
        Ids ratings;
        // Follows database order, so in these tests the index is the club's id, and a national
        // team has its own entry.
        for (const auto* club : database.GetClubs()) ratings.push_back(career.GetClubRatingById(club->GetClubId()));
        return ratings;
    }

    // The -1 fills the place where promotion and relegation rules name the new tier. The rule
    // stores the target's address, so the definition has to outlive it.
    static LeaguePositionRule Qualifies(int position, const TournamentDefinitionSO& target) {
        return {"", position, position, LeaguePositionOutcomeType::DirectTournamentQualification, -1, &target};
    }

    Tuning& tuning = Spawn<Tuning>();
};

TEST_F(ClubRatingsTest, ADivisionChangeMovesRatingAndTier) {
    auto& top = world.League("top", nation, 0, {80, 70});
    auto& lower = world.League("lower", nation, 1, {60, 50});
    world.NationalTeam(nation, 75);
    top._positionRules = {{"", 2, 2, LeaguePositionOutcomeType::DirectRelegation, 1}};
    lower._positionRules = {{"", 1, 1, LeaguePositionOutcomeType::DirectPromotion, 0}};
    Finish(top, {0, 1});
    Finish(lower, {2, 3});

    Random::Generator().Script({0, 1, 1, 1});
    // Clubs 0 and 3 stay in their divisions and drift by a point, 80 to 79 and 50 to 51.
    // Relegation takes club 1 from 70 to 65, promotion lifts club 2 from 60 to 64, and the
    // national team keeps its 75.
    EXPECT_EQ(Rate(), (Ids{79, 65, 64, 51, 75}));
    EXPECT_EQ(career.GetCompatibilityClub(1)->GetLeagueLevel(), 1);
    EXPECT_EQ(career.GetCompatibilityClub(2)->GetNextSeasonLeagueLevel(), 0);

    // The changes live in the cached records, so clearing the cache brings back the authored 70.
    career.ClearCompatibilityClubCache();
    EXPECT_EQ(career.GetClubRatingById(1), 70) << "changes do not accumulate";
}

TEST_F(ClubRatingsTest, FourPlacesFromExpectationCountWithTheRatingsAsTheyNowStand) {
    Finish(world.League("top", nation, 0, {80, 79, 70, 60, 50, 40}), {4, 2, 5, 3, 1, 0});
    // Club 0 drops below club 1, which is then expected first and so ends four places off, not three.
    Random::Generator().Script({0.5f, 1, 0.5f, 0, 0.5f, 0.5f, 0.5f, 1, 0.5f});
    // Each club takes one roll, where 0.5 means no drift, and clubs 0, 1 and 4 a second for their
    // surprise: 6 + 3 = 9. Club 4 wins from an expected fifth place and gains 3, while club 5
    // comes third instead of sixth, three places off, and keeps 40.
    EXPECT_EQ(Rate(), (Ids{77, 78, 70, 60, 53, 40}));
}

TEST_F(ClubRatingsTest, QualifiersGainAndSurprisesGainMoreUpToTheCap) {
    auto& top = world.League("top", nation, 0, {80, 74, 73});
    auto& lower = world.League("lower", nation, 1, {80, 50});
    const auto& champions = Knockout("champions", TournamentScope::ContinentalClub);
    top._positionRules = {Qualifies(1, champions), Qualifies(2, champions),
                          Qualifies(3, Knockout("other", TournamentScope::ContinentalClub))};
    lower._positionRules = {Qualifies(1, Knockout("Euro League", TournamentScope::ContinentalClub))};
    Finish(top, {0, 1, 2});
    Finish(lower, {3, 4});

    // Clubs 0 to 4 take two, three, one, three and one rolls. Club 2 gets just the drift roll,
    // because the name of its continental cup matches no ranked competition.
    Random::Generator().Script({0.5f, 0, 0.5f, 1, 1, 0.5f, 0.5f, 0, 0, 0.5f});
    EXPECT_EQ(Rate(), (Ids{84, 84, 73, 84, 50}));
    EXPECT_EQ(career.GetCompatibilityClub(2)->GetInternationalCompetition(), None);
    EXPECT_EQ(career.GetCompatibilityClub(3)->GetInternationalCompetition(), EuropaLeague);
}

TEST_F(ClubRatingsTest, AStarLiftsHisOwnClub) {
    world.League("top", nation, 0, {60, 60});
    career.Join(1, /*rating=*/84);
    Random::Generator().Script({0.5f, 0.5f, 0});
    EXPECT_EQ(Rate(), (Ids{60, 64}));
    // The cache is not cleared in between, so this season starts from 64. A last roll of 0 gave
    // the smallest boost, 4, and a roll of 1 gives the largest.
    Random::Generator().Script({0.5f, 0.5f, 1});
    EXPECT_EQ(Rate(), (Ids{60, 64 + tuning.PlayerInfluenceMaxBoostPerSeason}));
}

TEST(ContinentalCompetitionTest, TheNameSaysWhichRankOfCompetitionItIs) {
    // Order matters when several words match: champions wins over conference, and conference over
    // europe. Either the id or the name is enough, but a bare "Euro" is not.
    const struct {
        std::string_view id, name;
        InternationalCompetition competition;
    } cases[] = {{"cup", "Champions and Conference", ChampionsLeague},
                 {"europe_conference", "", ConferenceLeague},
                 {"", "EuroLeague", EuropaLeague},
                 {"europe", "Europa Cup", EuropaLeague},
                 {"eur", "Euro Cup", None}};
    for (const auto& [id, name, competition] : cases)
        EXPECT_EQ(GetInternationalCompetitionForTournament(id, name), competition) << name;
}

using RuntimeClubsTest = PlayedWorldTest;

TEST_F(RuntimeClubsTest, BuildsEachRecordOnceFromItsDefinitionAndTheSeason) {
    world.League("lower", nation, 1, {70, 60, 50});
    world.NationalTeam(nation, 75);
    // This cup is domestic, so the word champions in its id must not count; club 2, which plays
    // nowhere else, stays at None.
    Win(world.Cup("champions_cup", nation, {}), 0, 2);
    Win(Knockout("nameless", TournamentScope::ContinentalClub), 0, 1);
    Win(Knockout("conference", TournamentScope::ContinentalClub), 0, 1);
    RuntimeClubs& clubs = career.clubs;

    const auto club = clubs.GetCompatibilityClub(0);
    EXPECT_EQ(club, clubs.GetCompatibilityClub(0));
    EXPECT_EQ(club->GetLeagueLevel(), 1);
    EXPECT_EQ(club->GetInternationalCompetition(), ConferenceLeague);
    EXPECT_EQ(clubs.GetCompatibilityClub(2)->GetInternationalCompetition(), None);
    EXPECT_EQ(clubs.GetCompatibilityNationalTeam(0)->GetContinent(), Continent::Europe);

    // A negative id yields a placeholder record, but an unknown positive id yields null, which
    // callers have to check. The rating and nation lookups return defaults instead.
    EXPECT_EQ(clubs.GetCompatibilityClub(-5)->GetClubName(), "No club");
    EXPECT_EQ(clubs.GetCompatibilityClub(99), nullptr);
    EXPECT_EQ(clubs.GetClubRatingById(99), kDefaultClubRating);
    EXPECT_EQ(clubs.GetClubNationIdById(99), -1);
}

}  // namespace
}  // namespace pitchmoor
