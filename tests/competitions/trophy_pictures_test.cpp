/*
 * Checks that the titles to be won in the shipped world have pictures and that no two share one.
 * Domestic titles are tried as one league and one cup trophy per nation, the others one by one
 * through their tournament. Both passes feed the same set, so a clash between a national and an
 * international picture is found too.
 */
#include <set>

#include <gmock/gmock.h>

#include "competitions/continental_competition.h"
#include "world/reference/tournament_definition.h"
#include "world/reference/world_loader.h"
#include "world/trophy.h"
#include "world/world_test.h"

namespace pitchmoor {
namespace {

using TrophyPictures = EngineTest;

// The picture shared by titles without one of their own; getting it counts as a failure.
constexpr std::string_view kGeneric = "Trophies/generic";

/// As the season's end records it: by its id, and a continental club cup by its kind as well.
Trophy TitleOf(const TournamentDefinitionSO& tournament) {
    return Trophy(0, -1, CompetitionType::International, MapTournamentToInternationalCompetition(&tournament),
                  PersonalPrize::None, tournament.GetTournamentId(), tournament.GetDisplayName());
}

TEST_F(TrophyPictures, EveryTitleOfTheShippedWorldHasAPictureOfItsOwn) {
    PlainCareer& career = Spawn<PlainCareer>();
    // The domestic trophies below carry a club id but no nation or tournament, so the world is put
    // in place before their pictures are requested.
    career.database = LoadTournamentDatabase();

    std::set<std::string> pictures;
    for (const auto* nation : career.database->GetNations()) {
        const auto leagues = career.database->GetLeagueTournamentsForNation(nation);
        // Also keeps front() below from being called on an empty list.
        if (leagues.empty()) continue;
        SCOPED_TRACE(nation->GetNationName());
        // One club of the nation's first league stands for the whole nation.
        const int clubId = leagues.front()->GetClubs().front()->GetClubId();
        for (const CompetitionType type : {CompetitionType::League, CompetitionType::Cup}) {
            const std::string picture =
                Trophy(clubId, 0, type, InternationalCompetition::None, PersonalPrize::None).GetTrophyImage();
            EXPECT_NE(picture, kGeneric);
            EXPECT_TRUE(pictures.insert(picture).second) << picture;
        }
    }

    for (const auto* tournament : career.database->GetTournaments()) {
        const TournamentScope scope = tournament->GetScope();
        // A tournament of groups alone ends without a single winner, so it has no title to
        // picture. Domestic ones were covered by nation above.
        const bool crownsAWinner = tournament->GetFormat() != TournamentFormat::GroupsOnly;
        if (scope == TournamentScope::DomesticLeague || scope == TournamentScope::DomesticCup || !crownsAWinner)
            continue;
        const std::string picture = TitleOf(*tournament).GetTrophyImage();
        EXPECT_NE(picture, kGeneric) << tournament->GetTournamentId();
        EXPECT_TRUE(pictures.insert(picture).second) << picture;
    }
}

}  // namespace
}  // namespace pitchmoor
