/*
 * Tests the records that outlast a match: club seasons, the user's season, trophies, and the
 * football history with its rankings, then helpers for ordinals, names and kit colours. Matches
 * reach clubs through the static OnMatchdayPlayed event, so a club counts them without being
 * handed to anything. Saved state is packed to bytes and unpacked into a fresh object before it is
 * checked.
 */
#include <gmock/gmock.h>

#include "engine/io/packed_fields.h"
#include "engine/text/localization.h"
#include "world/extensions.h"
#include "world/player_season.h"
#include "world/trophy.h"
#include "world_test.h"

namespace pitchmoor {
namespace {

using testing::ElementsAre;
using RecordsTest = WorldTest;

/// Club 0 loses 1-3 at home to club 1.
struct HomeDefeat : IMatchday {
    explicit HomeDefeat(CompetitionType type) : type(type) {}

    CompetitionType GetCompetition() const override { return type; }
    int GetHomeTeam() const override { return 0; }
    int GetAwayTeam() const override { return 1; }
    std::pair<int, int> GetMatchScore() const override { return {1, 3}; }

    CompetitionType type;
};

// The expected numbers below build on these values: a rating of 60, and a league level that one
// promotion takes to 0.
Club MakeClub(int id, InternationalCompetition competition = InternationalCompetition::None) {
    return {id, "Town", "TWN", KitStyle::plain, 60, 0, 1, Color::White(), Color::Black(), competition};
}

// Keeps the order of the ranking, which is what the test compares.
std::vector<int> Ids(const std::vector<FootballRankingEntry>& ranking) {
    std::vector<int> ids;
    for (const auto& row : ranking) ids.push_back(row._footballerId);
    return ids;
}

TEST_F(RecordsTest, AClubCountsItsOwnMatchesAndKeepsThemThroughASave) {
    Club home = MakeClub(0);
    Club away = MakeClub(1, InternationalCompetition::EuropaLeague);
    Club bystander = MakeClub(2);
    // Each 1-3 defeat reaches all three clubs, but only the league one counts in the season: the
    // home side ends at -2 and not -6, the away side on 3 points.
    for (const auto type : {CompetitionType::League, CompetitionType::Cup, CompetitionType::International}) {
        IMatchday::OnMatchdayPlayed.Raise(HomeDefeat(type));
    }
    // One international match comes before this step and one after it, yet the season result holds
    // a single game.
    away.GetCurrentInternationalSeason()->ProgressRound();
    IMatchday::OnMatchdayPlayed.Raise(HomeDefeat(CompetitionType::International));
    // 60 + 50 would be 110, but the rating stops at 99.
    away.ChangeRating(50);
    away.Promote();
    EXPECT_EQ(home.GetCurrentSeason().GetGoalDifference(), -2);
    EXPECT_EQ(bystander.GetCurrentSeason().GetGamesPlayed(), 0);

    ClubSaveWrapper saved;
    Unpack(Pack(away.GetSaveData()), saved);
    // Made after the matches and without a continental competition, so the points and the
    // international season must come from the save.
    Club restored = MakeClub(1);
    restored.LoadData(saved);
    EXPECT_EQ(restored.GetRating(), 99);
    EXPECT_EQ(restored.GetNextSeasonLeagueLevel(), 0);
    EXPECT_EQ(restored.GetCurrentSeason().GetPoints(), 3);
    EXPECT_EQ(restored.GetCurrentInternationalSeason()->GetSeasonResult().GetGamesPlayed(), 1);
}

TEST_F(RecordsTest, APromotedClubGrowsTowardsTheUser) {
    MakeUser(25, 0, 82);
    Club club = MakeClub(0);
    club.Promote();
    Script({1, 1});
    club.ResetForNewSeason();
    // Two separate gains on the starting 60, 73 in all, with both draws scripted at 1. The level
    // is read after the reset, once the promotion has taken effect.
    EXPECT_EQ(club.GetRating(), 60 + 8 + 5);
    EXPECT_EQ(club.GetLeagueLevel(), 0);
}

TEST_F(RecordsTest, ASeasonRecordStartsWhereTheUserIsAndAddsUp) {
    MakeUser(20, -1, 60);
    // A user without a club gives a record without a tier.
    EXPECT_EQ(PlayerSeason(true, 0).GetLeagueTier(), -1);

    MakeUser(20, 1, 60);
    // Club, season and tier are taken from the user's situation at construction, so the user has
    // to be made first.
    PlayerSeason season(true, 0);
    EXPECT_EQ(std::tuple(season.GetClubID(), season.GetSeason(), season.GetLeagueTier()), std::tuple(1, 3, 2));
    season.GetLeagueStats().AddGame();
    season.GetCupStats().AddGame();
    season.GetNationalTeamStatistics().AddGame();
    season.AddRating(7, false);
    season.AddRating(8, false);
    season.AddRating(3, true);
    // Without the national team, 7 + 8 over two games make 7.5; with it, 18 over three make 6.
    EXPECT_FLOAT_EQ(season.GetTotalSeasonStats(false).GetAverageRating(), 7.5f);
    EXPECT_FLOAT_EQ(season.GetTotalSeasonStats(true).GetAverageRating(), 6);
    EXPECT_FLOAT_EQ(season.GetLeagueStats().GetAverageRating(), 10);
}

TEST_F(RecordsTest, ATrophyShowsItsMostSpecificPicture) {
    using enum CompetitionType;
    using Continental = InternationalCompetition;
    // A personal prize beats the tournament's picture, and that beats the continental one. An id
    // that has no picture falls through to the next choice, as "no_such_cup" does. A league title
    // uses club and type, and the generic picture is the last resort, as for club 99.
    const struct {
        int clubId;
        CompetitionType type;
        Continental continental;
        PersonalPrize prize;
        std::string tournamentId;
        std::string picture;
    } cases[] = {
        {0, League, Continental::None, PersonalPrize::GoldenBoot, "world_finals", "Trophies/GoldenBoot"},
        {0, International, Continental::EuropaLeague, PersonalPrize::None, "world_finals", "Trophies/world_finals"},
        {0, International, Continental::EuropaLeague, PersonalPrize::None, "no_such_cup", "Trophies/EuropaLeague"},
        {0, International, Continental::None, PersonalPrize::None, "", "Trophies/generic"},
        {0, League, Continental::None, PersonalPrize::None, "", "Trophies/0_League"},
        {99, Cup, Continental::None, PersonalPrize::None, "", "Trophies/generic"},
    };
    for (const auto& [clubId, type, continental, prize, tournamentId, picture] : cases) {
        EXPECT_EQ(Trophy(1, clubId, 0, type, continental, prize, tournamentId).GetTrophyImage(), picture)
            << tournamentId;
    }
}

TEST_F(RecordsTest, HistoryRemembersThePeakAndRebuildsItsIndexes) {
    FootballWorldState history;
    history.RegisterOrUpdateFootballer(*MakePlayer(4, 20, 0, 70), true);
    // The blank id never counts as processed, although it is marked here like the others.
    for (const char* id : {"a", "a", " "}) history.MarkFixtureProcessed(id);

    FootballWorldState loaded;
    Unpack(Pack(history), loaded);
    // Has to run before the next lookup. With its index back, player 4 is updated and not added a
    // second time.
    loaded.InitializeAfterLoad();
    loaded.RegisterOrUpdateFootballer(*MakePlayer(4, 33, 1, 65), false);
    ASSERT_EQ(loaded.GetFootballers().size(), 1);
    const FootballerProfile& profile = *loaded.GetFootballer(4);
    // Age and rating follow the latest call. The 70 stays as the peak, and passing false doesn't
    // take the user mark away.
    EXPECT_EQ(std::tuple(profile.GetAge(), profile.GetRating(), profile.GetPotential(), profile.GetIsUserPlayer()),
              std::tuple(33, 65, 70, true));
    EXPECT_TRUE(loaded.HasProcessedFixture("a"));
    EXPECT_FALSE(loaded.HasProcessedFixture(" "));
}

TEST_F(RecordsTest, RankingsSumOverClubsAndOrderByTheirKind) {
    FootballWorldState history;
    // Numbers are kept per player and club, so player 2 gets two records that a ranking has to add
    // up.
    const auto record = [&](int id, int club, int appearances, int goals, int assists) {
        history.RegisterOrUpdateFootballer(*MakePlayer(id, 20, club, 60), false);
        auto& numbers = history.GetOrCreateCompetitionRecord(1, "league", id, club);
        numbers._appearances = appearances;
        numbers._goals = goals;
        numbers._assists = assists;
    };
    record(1, 0, 2, 9, 0);
    record(2, 0, 2, 3, 1);
    record(2, 1, 2, 3, 1);
    record(3, 0, 9, 1, 9);

    using enum FootballRankingType;
    // A limit of 2 cuts the list, while the 0 below leaves it whole.
    EXPECT_THAT(Ids(history.GetGoatRanking(2)), ElementsAre(3, 1));
    // Player 2 has 3 + 3 goals, which falls between the 9 of player 1 and the 1 of player 3.
    EXPECT_THAT(Ids(history.GetCompetitionRanking(1, "league", TopScorer, 0)), ElementsAre(1, 2, 3));
    EXPECT_THAT(Ids(history.GetCompetitionRanking(1, "league", TopAssister, 0)), ElementsAre(3, 2, 1));
    // Player 1 has only two appearances and is left out. Player 2 leads with 8 goals and assists
    // in 4 games, against 10 in 9 for player 3.
    EXPECT_THAT(Ids(history.GetCompetitionRanking(1, "league", BestPlayer, 0)), ElementsAre(2, 3));
    // The records were filed under 1, so 2 has none.
    EXPECT_TRUE(history.GetCompetitionRanking(2, "league", TopScorer, 0).empty());
}

TEST_F(RecordsTest, OrdinalsAndAttributeNames) {
    // stoi reads the leading digits and ignores the ending, so each expected text supplies its own
    // number. 11, 13, 111 and 112 keep "th", while 21 and 122 follow their last digit.
    for (const std::string ordinal : {"0th", "1st", "2nd", "3rd", "11th", "13th", "21st", "111th", "112th", "122nd"}) {
        EXPECT_EQ(Extensions::GetNominal(std::stoi(ordinal)), ordinal);
    }
    // With the period before the letter, as the Spanish academy writes them.
    ASSERT_TRUE(Localization::SetLanguage("es"));
    for (const std::string ordinal : {"1.º", "2.º", "17.º"})
        EXPECT_EQ(Extensions::GetNominal(std::stoi(ordinal)), ordinal);
    // The name made from a field must lead back to its stat; a field without a name gets a fixed
    // text.
    EXPECT_EQ(PlayerStats::GetStatType(Extensions::GetVariableName("_shotAccuracy", false)),
              PlayerStatType::ShotAccuracy);
    EXPECT_EQ(Extensions::GetVariableName("_age", true), "noStringFound");
}

TEST_F(RecordsTest, ClashingTeamsChangeShirtsAwaySideFirst) {
    const Color red = Color::Rgb(0xff0000);
    // White is the only other colour on offer, and the away side gets it. Numbers contrast with
    // the shirts: white on red, black on white.
    const MatchKitColors kits = Extensions::DecideMatchKitColors(red, red, red, Color::White());
    EXPECT_EQ(kits.HomeShirtColor, red);
    EXPECT_EQ(kits.AwayShirtColor, Color::White());
    EXPECT_EQ(kits.HomeNumberColor, Color::White());
    EXPECT_EQ(kits.AwayNumberColor, Color::Black());
}

}  // namespace
}  // namespace pitchmoor
