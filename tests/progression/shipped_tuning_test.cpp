#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "career/add_career.h"
#include "career/start_club.h"
#include "competitions/played_world.h"
#include "competitions/season_end/club_ratings.h"
#include "engine/core/random.h"
#include "progression/awards/award_candidates.h"
#include "progression/awards/award_ranking.h"
#include "progression/awards/award_settings.h"
#include "support/career_test.h"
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

/// The season's end of a small world as the game tunes it, with every draw at the top of its range.
class ShippedSeasonEndTest : public PlayedWorldTest {
protected:
    /// By how much each club's rating moves.
    Ids Moves() {
        career.ClearCompatibilityClubCache();
        Random::Generator().Script(std::vector<float>(kDraws, 1));
        ApplyDynamicClubRatings(Season(), Preview());
        Ids moves;
        for (const auto* club : database.GetClubs())
            moves.push_back(career.GetClubRatingById(club->GetClubId()) - club->GetRating());
        return moves;
    }

    static constexpr int kDraws = 100;
    static constexpr int kClimber = 4;
    static constexpr int kFaller = 0;

    const CareerTuning& tuning = Spawn<MiscSettings>(CareerSettings::Shipped().misc);
    // The top league's weakest is rated low enough for a place to surprise, and wins it; its best is relegated last.
    LeagueTournamentDefinitionSO& top =
        world.League("top", nation, 0, {80, 79, 78, 77, tuning.SurpriseQualificationRatingMax});
    LeagueTournamentDefinitionSO& lower = world.League("lower", nation, 1, {60, 59, 58, 57, 56});
    KnockoutTournamentDefinitionSO& champions = Knockout("champions", TournamentScope::ContinentalClub);
};

TEST_F(ShippedSeasonEndTest, ItMovesAClubAtMostHalfALeaguesWidthAndForAPlaceAtMostADivisionsStep) {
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
        {tuning.MinSeasonClubRatingDelta, tuning.MaxSeasonClubRatingDelta},
    };
    for (const auto& [least, most] : ranges) EXPECT_LE(least, most);

    top._positionRules = {{"", 5, 5, LeaguePositionOutcomeType::DirectRelegation, 1}};
    lower._positionRules = {{"", 1, 1, LeaguePositionOutcomeType::DirectPromotion, 0}};
    Finish(top, {kClimber, 1, 2, 3, kFaller});
    Finish(lower, {9, 6, 7, 8, 5});
    const Ids withoutAPlace = Moves();
    top._positionRules.push_back({"", 1, 1, LeaguePositionOutcomeType::DirectTournamentQualification, -1, &champions});
    const Ids moves = Moves();

    // The most that the world does of itself: a surprising qualifier that finished far above its rating, a promoted
    // club that did too, and a relegated one that finished far below.
    for (const int move : moves) EXPECT_LE(std::abs(move), kWidestLeague / 2) << testing::PrintToString(moves);
    EXPECT_GT(moves[kClimber], withoutAPlace[kClimber]);
    EXPECT_LE(moves[kClimber] - withoutAPlace[kClimber], kStepBetweenDivisions) << "for a continental place";

    // The user's lead lifts his club further, as far as the bounds of a season allow.
    career.Join(kClimber, PlayerStats::kMaxValue);
    const int carried = Moves()[kClimber];
    EXPECT_LT(moves[kClimber], carried);
    EXPECT_LE(carried, moves[kClimber] + tuning.PlayerInfluenceMaxBoostPerSeason);
    EXPECT_LE(carried, tuning.MaxSeasonClubRatingDelta);
}

// What the best of a real season reach in all their competitions by the time of the awards.
constexpr int kFewestGoalsOfTheBest = 20;
constexpr int kMostGoalsOfTheBest = 36;
constexpr int kMostAssistsOfTheBest = 25;

/// A career in the shipped world as it ships, played on to its awards.
class ShippedAwardsTest : public CareerTest {
protected:
    ShippedAwardsTest() {
        world = LoadTournamentDatabase();
        settings = CareerSettings::Shipped();
        settings.clock._advanceVisualBufferDuration = 0;
    }
};

TEST_F(ShippedAwardsTest, EveryListIsWonWithARealSeasonsTally) {
    // Below the top tier the user's goals are shared out as everyone else's are, so only the world's tallies count.
    const NationDefinitionSO* home = world->GetNations().front();
    const ClubDefinitionSO* club = world->GetLeagueTournamentsForNation(home).at(1)->GetClubs().front();
    StartCareer({.FirstName = "Joe",
                 .LastName = "Bloggs",
                 .StartingCountryIndex = home->GetNationId(),
                 .NationalityIndex = home->GetNationId(),
                 .StartingRating = 50,
                 .StartingClubId = club->GetClubId()});

    const AwardSettings awards = AwardSettings::FromAssets();
    for (const AwardCeremonyDefinitionSO& ceremony : awards._awardCeremonyDefinitions) {
        PlayUntilWeek(ceremony.GetWeek());
        const PersonalPrize prize = ceremony.GetPersonalPrize();
        const AwardList list = FinalizeRanking(prize, GetTop10(prize, GatherAwardCandidates(awards), awards));
        SCOPED_TRACE(NameOf(prize));
        ASSERT_EQ(list.size(), kAwardListLength);
        EXPECT_THAT(list.front().GetGoals(), AllOf(Ge(kFewestGoalsOfTheBest), Le(kMostGoalsOfTheBest)));
        EXPECT_LE(list.front().GetAssists(), kMostAssistsOfTheBest);
    }
}

}  // namespace
}  // namespace pitchmoor
