#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include <gmock/gmock.h>

#include "career/add_career.h"
#include "career/start_club.h"
#include "progression/awards/award_settings.h"
#include "support/engine_test.h"
#include "world/reference/world_loader.h"

namespace pitchmoor {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;
using ShippedTuningTest = EngineTest;

// What the league tables were measured on: within a league the authored ratings spread this much (standard
// deviation) and span at most this many points, and a division's best club is at most this far below the weakest of
// the division above. Wider leagues or a step between divisions stretch the tables again.
constexpr double kLeastSpread = 3.0;
constexpr double kMostSpread = 4.2;
constexpr int kWidestLeague = 16;
constexpr int kStepBetweenDivisions = 3;

double Spread(const ClubList& clubs) {
    double sum = 0;
    for (const auto* club : clubs) sum += club->GetRating();
    const double mean = sum / static_cast<double>(clubs.size());
    double squares = 0;
    for (const auto* club : clubs) squares += (club->GetRating() - mean) * (club->GetRating() - mean);
    return std::sqrt(squares / static_cast<double>(clubs.size()));
}

int Rating(const ClubDefinitionSO* club) {
    return club->GetRating();
}

TEST_F(ShippedTuningTest, LeaguesAreCloseAndDivisionsMeet) {
    const auto world = LoadTournamentDatabase();
    for (const auto* nation : world->GetNations()) {
        const LeagueList leagues = world->GetLeagueTournamentsForNation(nation);
        for (std::size_t tier = 0; tier < leagues.size(); ++tier) {
            const ClubList& clubs = leagues[tier]->GetClubs();
            SCOPED_TRACE(leagues[tier]->GetTournamentId());
            ASSERT_GE(clubs.size(), 2u);
            EXPECT_THAT(Spread(clubs), AllOf(Ge(kLeastSpread), Le(kMostSpread)));
            const auto [weakest, strongest] = std::ranges::minmax(clubs, {}, Rating);
            EXPECT_LE(strongest->GetRating() - weakest->GetRating(), kWidestLeague);
            EXPECT_EQ(clubs.front()->GetRating(), strongest->GetRating()) << "the strongest club comes first";
            if (tier == 0) continue;
            const int weakestAbove = std::ranges::min(leagues[tier - 1]->GetClubs(), {}, Rating)->GetRating();
            EXPECT_GE(strongest->GetRating(), weakestAbove - kStepBetweenDivisions);
        }
    }
}

TEST_F(ShippedTuningTest, EveryStartingRatingFindsAClubInEveryCountryWithDivisions) {
    const auto world = LoadTournamentDatabase();
    int countries = 0;
    for (const auto* nation : world->GetNations()) {
        if (world->GetLeagueTournamentsForNation(nation).size() < 2) continue;
        ++countries;
        for (int rating = 1; rating <= 99; ++rating) {
            const auto start =
                ChooseStartClub(*world, {.StartingCountryIndex = nation->GetNationId(), .StartingRating = rating});
            ASSERT_TRUE(start) << nation->GetNationName() << " at " << rating;
            EXPECT_EQ(start->club->GetNation(), nation);
        }
    }
    EXPECT_GE(countries, 12);
}

TEST_F(ShippedTuningTest, ASeasonsEndMovesClubsNoFurtherThanTheTablesWereMeasuredAt) {
    const CareerTuning tuning = CareerSettings::Shipped().misc;
    // A range drawn the wrong way round, as when one of its keys is misspelt, draws near its minimum.
    const std::pair<int, int> ranges[] = {
        {tuning.ChampionsLeagueRatingGainMin, tuning.ChampionsLeagueRatingGainMax},
        {tuning.EuropaLeagueRatingGainMin, tuning.EuropaLeagueRatingGainMax},
        {tuning.ConferenceLeagueRatingGainMin, tuning.ConferenceLeagueRatingGainMax},
        {tuning.SurpriseQualificationBonusMin, tuning.SurpriseQualificationBonusMax},
        {tuning.OverachieverRatingGainMin, tuning.OverachieverRatingGainMax},
        {tuning.UnderachieverRatingDropMin, tuning.UnderachieverRatingDropMax},
        {tuning.PromotionRatingGainMin, tuning.PromotionRatingGainMax},
        {tuning.RelegationRatingDropMin, tuning.RelegationRatingDropMax},
        {tuning.StableSeasonRatingChangeMin, tuning.StableSeasonRatingChangeMax},
    };
    for (const auto& [least, most] : ranges) EXPECT_LE(least, most);
    // The most a season's qualification, and finishing far from expectation, may add or take.
    const std::pair<const char*, int> most[] = {
        {"champions", tuning.ChampionsLeagueRatingGainMax + tuning.SurpriseQualificationBonusMax},
        {"europa", tuning.EuropaLeagueRatingGainMax + tuning.SurpriseQualificationBonusMax},
        {"conference", tuning.ConferenceLeagueRatingGainMax + tuning.SurpriseQualificationBonusMax},
        {"overachiever", tuning.OverachieverRatingGainMax},
        {"underachiever", tuning.UnderachieverRatingDropMax},
        {"promotion", tuning.PromotionRatingGainMax},
        {"relegation", tuning.RelegationRatingDropMax},
        {"stable", std::max(tuning.StableSeasonRatingChangeMax, -tuning.StableSeasonRatingChangeMin)},
    };
    const std::map<std::string, int> measured = {{"champions", 3},    {"europa", 2},        {"conference", 2},
                                                 {"overachiever", 2}, {"underachiever", 2}, {"promotion", 4},
                                                 {"relegation", 5},   {"stable", 1}};
    for (const auto& [part, value] : most) EXPECT_LE(value, measured.at(part)) << part;
}

TEST_F(ShippedTuningTest, AGiantsSeasonGivesItsBestScorerAPlausibleTally) {
    const AwardSettings awards = AwardSettings::FromAssets();
    // A giant scores about 120 goals in all its competitions by the ceremonies; its best scorer takes at most his
    // share, and the top of the list is lifted by the separation bonus and the winner's lead.
    const int giantsGoals = static_cast<int>(std::lround(120 * awards._goalPoolMultiplier));
    const int bestShare = static_cast<int>(std::floor(static_cast<float>(giantsGoals) * awards._maxGoalSharePerPlayer));
    EXPECT_THAT(bestShare, AllOf(Ge(20), Le(32)));
    EXPECT_LE(bestShare + std::max(awards._topFiveGoalSeparationBonus, awards._winnerGoalLeadOverSecond), 36);
    EXPECT_LE(awards._maxAssistSharePerPlayer, awards._maxGoalSharePerPlayer);
    EXPECT_LE(awards._topFiveAssistSeparationBonus, awards._topFiveGoalSeparationBonus);
}

}  // namespace
}  // namespace pitchmoor
