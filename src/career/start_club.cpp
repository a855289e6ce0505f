/*
 * Chooses the first club in three steps: a nation, that nation's league clubs sorted by rating,
 * then one club out of them. A step that finds nothing ends the choice, and the reason is logged.
 * The sorted list is shared by the later steps, which read its ends as weakest and strongest and
 * search it by halves for the admirer.
 */
#include "career/start_club.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/math/scalar.h"
#include "engine/text/formats.h"

namespace pitchmoor {
namespace {

/// How far a drawn club's rating may lie from the player's.
constexpr int kRatingBelow = 10;
constexpr int kRatingAbove = 5;

std::optional<int> ChooseNation(const TournamentDatabaseSO& database, int wantedNationId) {
    // A given id skips the filter below, so a nation with a single league can be asked for but not
    // drawn.
    if (wantedNationId >= 0) return wantedNationId;

    NationList nations = database.GetNations();
    std::erase_if(nations, [&](auto* nation) { return database.GetLeagueTournamentsForNation(nation).size() <= 1; });
    if (nations.empty()) return std::nullopt;
    // Sorted by name so that the draw does not hang on the order in which the database lists
    // nations.
    std::ranges::stable_sort(nations, NameLess, &NationDefinitionSO::GetNationName);
    return Random::Pick(nations)->GetNationId();
}

/// Weakest first.
ClubList GetPlayableClubs(const TournamentDatabaseSO& database, int nationId) {
    ClubList clubs = database.GetDomesticClubsForNationId(nationId);
    std::erase_if(clubs, [&](auto* club) { return !database.ClubIsAssignedToLeague(club); });
    std::ranges::stable_sort(clubs, {}, &ClubDefinitionSO::GetRating);
    return clubs;
}

// Needs a sorted list that is not empty. It filters its own copy, since the caller still searches
// the full list.
const ClubDefinitionSO* ChooseClub(ClubList clubs, const CreatePlayerSettings& settings) {
    const auto wanted = std::ranges::find(clubs, settings.StartingClubId, &ClubDefinitionSO::GetClubId);
    // A wanted club outside the list falls through to the draw.
    if (settings.StartingClubId >= 0 && wanted != clubs.end()) return *wanted;

    // With clubs rated 60 to 85, a newcomer of 40 counts as 60 and draws from 50 to 65; one of 99
    // gets a lower bound of 85, so the strongest stay in reach.
    const int trueRating = std::max(settings.StartingRating, clubs.front()->GetRating());
    const int lowest = Clamp(trueRating - kRatingBelow, 0, clubs.back()->GetRating());
    const int highest = trueRating + kRatingAbove;
    std::erase_if(clubs, [&](auto* club) { return club->GetRating() < lowest || club->GetRating() > highest; });
    return clubs.empty() ? nullptr : Random::Pick(clubs);
}

}  // namespace

std::optional<StartClub> ChooseStartClub(const TournamentDatabaseSO& database, const CreatePlayerSettings& settings) {
    const std::optional<int> nationId = ChooseNation(database, settings.StartingCountryIndex);
    if (!nationId) {
        Log::Error("GameManager: No valid starting countries found for player creation.");
        return std::nullopt;
    }
    const ClubList clubs = GetPlayableClubs(database, *nationId);
    if (clubs.empty()) {
        Log::Error("GameManager: No playable domestic clubs found for nation ID {}.", *nationId);
        return std::nullopt;
    }
    const ClubDefinitionSO* club = ChooseClub(clubs, settings);
    if (!club) {
        Log::Error("GameManager: No playable domestic clubs registered to a league for nation ID {}.", *nationId);
        return std::nullopt;
    }
    // Equal ratings are skipped: among 60, 65, 65 and 70, a club of 65 is followed by the 70.
    const auto better = std::ranges::upper_bound(clubs, club->GetRating(), {}, &ClubDefinitionSO::GetRating);
    return StartClub{club, better == clubs.end() ? nullptr : *better};
}

}  // namespace pitchmoor
