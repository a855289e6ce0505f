/*
 * Works out which clubs a new player is offered and how a club rates for them. ProposeClubs asks
 * one Picker for a club of the lowest league, then for the best of the top league, and last for
 * one in between, since the middle pick needs the other two ratings. The Picker remembers what it
 * has handed out, so later picks and fallbacks cannot repeat a club. The role and star functions
 * are plain calculations on ratings.
 */
#include "ui/creation/club_proposals.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/text/localization.h"
#include "ui/creation/nation_picker.h"

namespace pitchmoor {
namespace {

using ClubRef = const ClubDefinitionSO*;

/// Picks clubs, never the same one twice. Each pick is null when nothing qualifies.
class Picker {
public:
    // Works on its own copy of the list, since it removes the clubs already picked before drawing.
    ClubRef PickRandom(ClubList clubs) {
        std::erase_if(clubs, [this](ClubRef club) { return IsPicked(club); });
        return clubs.empty() ? nullptr : _picked.emplace_back(Random::Pick(clubs));
    }

    ClubRef PickHighestRated(const ClubList& clubs) {
        // The rating is negated so that the highest one becomes the lowest score.
        return PickLowest(clubs, [](ClubRef club) { return -static_cast<float>(club->GetRating()); });
    }

    // Takes the club closest to the midpoint of the two ratings, bounds included. For 50 and 80
    // the middle is 65, so a club rated 63 beats one rated 70. Either club may be the stronger
    // one.
    ClubRef PickBetween(ClubList clubs, ClubRef first, ClubRef third) {
        if (!first || !third) return nullptr;
        const int low = std::min(first->GetRating(), third->GetRating());
        const int high = std::max(first->GetRating(), third->GetRating());
        std::erase_if(clubs, [=](ClubRef club) { return club->GetRating() < low || club->GetRating() > high; });
        const float middle = static_cast<float>(low + high) / 2;
        return PickLowest(clubs,
                          [middle](ClubRef club) { return std::abs(static_cast<float>(club->GetRating()) - middle); });
    }

private:
    bool IsPicked(ClubRef club) const { return std::ranges::find(_picked, club) != _picked.end(); }

    /// Chance decides between equal scores.
    template <class Score>
    ClubRef PickLowest(const ClubList& clubs, Score score) {
        ClubRef best = nullptr;
        std::pair<float, float> bestKey;
        for (ClubRef club : clubs) {
            if (IsPicked(club)) continue;
            // Pairs compare by score first, so the random second part matters only on a tie.
            const std::pair key(score(club), Random::Value());
            // The first candidate must win without a comparison, because bestKey starts at zeros,
            // which a positive score could not beat.
            if (!best || key < bestKey) std::tie(best, bestKey) = std::pair(club, key);
        }
        return best ? _picked.emplace_back(best) : nullptr;
    }

    ClubList _picked;
};

}  // namespace

CreatePlayerSquadRole GetSquadRole(int playerRating, int clubRating) {
    using enum CreatePlayerSquadRole;
    constexpr std::pair<int, CreatePlayerSquadRole> kLargestGaps[] = {
        {-5, StarPlayer}, {5, Starter}, {15, Rotation}, {25, Backup}};
    // The limits must stay in ascending order, as the first one that fits decides. A player of 60
    // at a club of 72 has a gap of 12, which is over 5 but within 15, so the role is Rotation.
    // Gaps above 25 fall through to Prospect.
    for (const auto& [gap, role] : kLargestGaps) {
        if (clubRating - playerRating <= gap) return role;
    }
    return Prospect;
}

std::string GetSquadRoleName(CreatePlayerSquadRole role) {
    // Indexed by the enum's value, so the terms must keep the order of CreatePlayerSquadRole.
    constexpr const char* kRoleTerms[] = {"squadrole_starplayer", "squadrole_starter", "squadrole_rotation",
                                          "squadrole_backup", "squadrole_prospect"};
    return Localization::Translate(kRoleTerms[static_cast<int>(role)]);
}

int GetStarCount(int clubRating) {
    constexpr int kNoStarsRating = 40;
    constexpr float kPointsPerStar = 10;
    // Halves go to the even number: a rating of 75 gives 3.5 and so 4 stars, while 65 gives 2.5
    // and so 2. A rating of 30 gives -1, which is raised to 1.
    return Clamp(RoundHalfEven(static_cast<float>(clubRating - kNoStarsRating) / kPointsPerStar), 1, 5);
}

ClubList ProposeClubs(const TournamentDatabaseSO& database, const NationDefinitionSO& nation) {
    LeagueList leagues = database.GetLeagueTournamentsForNation(&nation);
    std::erase_if(leagues, [](const auto* league) { return league->GetClubs().empty(); });
    const ClubList candidates = GetLeagueClubs(database, nation);
    if (leagues.empty() || candidates.empty()) return {};

    // A higher tier number means a lower league.
    const auto* bottomLeague = *std::ranges::max_element(leagues, {}, &LeagueTournamentDefinitionSO::GetLeagueTier);
    ClubList bottomClubs = candidates;
    std::erase_if(bottomClubs, [&](ClubRef club) { return database.GetLeagueForClub(club) != bottomLeague; });

    Picker picker;
    ClubRef first = picker.PickRandom(bottomClubs);
    if (!first) first = picker.PickRandom(candidates);
    // The first league in the database's list is taken as the top one, so this relies on that
    // order.
    ClubRef third = picker.PickHighestRated(leagues.front()->GetClubs());
    if (!third) third = picker.PickHighestRated(candidates);
    ClubRef second = picker.PickBetween(candidates, first, third);
    if (!second) second = picker.PickRandom(candidates);

    ClubList proposals{first, second, third};
    // A country with few clubs leaves some picks null, so the result can be shorter than three.
    std::erase(proposals, nullptr);
    return proposals;
}

}  // namespace pitchmoor
