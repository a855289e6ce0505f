/*
 * Gathers what the season meant for each club into one record per club id, then turns that record
 * into a rating change and next season's tier and competition. The change is a sum of random draws
 * for division movement, finishing position, continental qualification and the user's influence,
 * held within the bounds from the settings. Collection is complete before the first club is
 * changed, and a club without a record still gets the draw of a stable season.
 */
#include "competitions/season_end/club_ratings.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "competitions/continental_competition.h"
#include "competitions/runtime_clubs.h"
#include "competitions/season_end/club_rating_settings.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/text/formats.h"
#include "world/career_queries.h"
#include "world/club.h"
#include "world/people/player.h"
#include "world/reference/club_definition.h"
#include "world/reference/tournament_database.h"
#include "world/reference/tournament_definition.h"

namespace pitchmoor {
namespace {

/// A club that ends this many places from where its rating put it has surprised.
constexpr int kSurprisingPlaces = 4;

// The integer range leaves out its upper end, hence the + 1: `Draw(-1, 1)` gives -1, 0 or 1.
int Draw(int min, int max) {
    return Random::Range(min, max + 1);
}

/// Unlike `std::clamp` it takes authored bounds that are the wrong way round.
int KeepWithin(int value, int min, int max) {
    // With bounds 5 and 2, a value of 3 becomes 5 and a value of 7 becomes 2; `std::clamp` has
    // undefined behaviour there.
    return value < min ? min : std::min(value, max);
}

/// What the season meant for one club.
struct ClubSeason {
    // Empty when the club was in no league; `Apply` then uses the level stored on the club.
    std::optional<int> previousTier;
    std::optional<int> nextTier;
    InternationalCompetition nextCompetition = InternationalCompetition::None;
    /// The members of the first finished league in whose table it stands, and its index there.
    const ClubList* rivals = nullptr;
    // Counts from 0 and means something only when `rivals` is set.
    int finalIndex = 0;
};

/// A club in several leagues keeps the last one's tier.
std::unordered_map<int, int> BuildPreviousLeagueTierByClubId(const PlayedSeason& season) {
    std::unordered_map<int, int> tiers;
    for (const auto* league : season.database.GetLeagueTournaments()) {
        for (const auto* club : season.GetMembers(*league)) tiers[club->GetClubId()] = league->GetLeagueTier();
    }
    return tiers;
}

std::unordered_map<int, int> BuildNextLeagueTierByClubId(const SeasonOutcomePreviewContext& context) {
    std::unordered_map<int, int> tiers;
    for (const auto& [league, clubs] : context.NextSeasonLeagueClubs) {
        for (const auto* club : clubs) tiers[club->GetClubId()] = league->GetLeagueTier();
    }
    return tiers;
}

/// The most important one that a club has qualified for.
std::unordered_map<int, InternationalCompetition> BuildNextInternationalCompetitionByClubId(
    const PlayedSeason& season, const SeasonOutcomePreviewContext& context) {
    std::unordered_map<int, InternationalCompetition> competitions;
    for (const auto& [tournamentId, clubs] : context.RuntimeQualifiedClubsByTournamentId) {
        const auto competition =
            MapTournamentToInternationalCompetition(season.database.GetTournamentById(tournamentId));
        for (const auto* club : clubs) {
            InternationalCompetition& best = competitions[club->GetClubId()];
            // On equal priority the one already held stays, since `max` then returns its first
            // argument.
            best = std::ranges::max(best, competition, {}, GetCompetitionPriority);
        }
    }
    return competitions;
}

std::unordered_map<int, ClubSeason> CollectClubSeasons(const PlayedSeason& season,
                                                       const SeasonOutcomePreviewContext& context) {
    // Each source adds its part through `operator[]`, so a club known to only one of them gets an
    // entry with defaults for the rest.
    std::unordered_map<int, ClubSeason> byClubId;
    for (const auto& [clubId, tier] : BuildPreviousLeagueTierByClubId(season)) byClubId[clubId].previousTier = tier;
    for (const auto& [clubId, tier] : BuildNextLeagueTierByClubId(context)) byClubId[clubId].nextTier = tier;
    for (const auto& [clubId, competition] : BuildNextInternationalCompetitionByClubId(season, context))
        byClubId[clubId].nextCompetition = competition;
    for (const auto& [league, table] : context.FinalStandingsByLeague) {
        const ClubList& members = season.GetMembers(*league);
        for (int index = 0; index < std::ssize(table); ++index) {
            ClubSeason& club = byClubId[table[index]->GetClubId()];
            if (club.rivals) continue;
            club.rivals = &members;
            club.finalIndex = index;
        }
    }
    return byClubId;
}

/// Where the club stands among the members by current rating and then by name; -1 when it is not one of them.
int GetExpectedIndex(const ClubDefinitionSO& club, const ClubList& members) {
    const auto self = std::ranges::find(members, &club);
    if (self == members.end()) return -1;
    const int rating = GetRuntimeClubRating(club);
    // Counts the rivals that rank ahead instead of sorting. A club rated 70 among rivals on 75, 70
    // and 60 gets index 1, or 2 if the other 70 has the earlier name.
    int index = 0;
    for (auto rival = members.begin(); rival != members.end(); ++rival) {
        if (rival == self) continue;
        int order = rating - GetRuntimeClubRating(**rival);
        if (order == 0) order = CompareNames((*rival)->GetClubName(), club.GetClubName());
        // List order settles equal ratings with equal names, so such clubs still get different
        // indexes.
        if (order < 0 || (order == 0 && rival < self)) ++index;
    }
    return index;
}

/// The four parts of a club's change. Each draws only when it applies.
class RatingChange {
public:
    explicit RatingChange(const ClubRatingSettings& bounds) : _bounds(bounds) {}

    void Apply(const ClubDefinitionSO& definition, const ClubSeason& season, Club& club) const {
        // Read before the setters below overwrite the level. The four parts likewise see the
        // club's old rating, which changes only once they are summed.
        const int previousTier = season.previousTier.value_or(club.GetLeagueLevel());
        const int nextTier = season.nextTier.value_or(previousTier);

        int total = GetDivisionMovementRatingDelta(previousTier, nextTier);
        total += GetExpectationRatingDelta(definition, season);
        total += GetContinentalQualificationRatingDelta(club.GetRating(), previousTier, season.nextCompetition);
        total += GetUserPlayerInfluenceRatingDelta(club);

        // With the default bounds, a promotion worth 4, a finish worth 3 and a qualification worth
        // 12 sum to 19 and are cut to 10; a relegation of -5 and a poor finish of -3 sum to -8 and
        // become -6.
        club.ChangeRating(KeepWithin(total, _bounds.MinSeasonClubRatingDelta, _bounds.MaxSeasonClubRatingDelta));
        club.SetLeagueLevel(nextTier);
        club.SetNextSeasonLeagueLevel(nextTier);
        club.SetInternationalCompetition(season.nextCompetition);
    }

private:
    // A larger tier number is a lower division: going from 1 to 2 is a relegation and costs 0 to 5
    // points by default.
    int GetDivisionMovementRatingDelta(int previousTier, int nextTier) const {
        if (nextTier > previousTier) return -Draw(_bounds.RelegationRatingDropMin, _bounds.RelegationRatingDropMax);
        if (nextTier < previousTier) return Draw(_bounds.PromotionRatingGainMin, _bounds.PromotionRatingGainMax);
        return Draw(_bounds.StableSeasonRatingChangeMin, _bounds.StableSeasonRatingChangeMax);
    }

    int GetExpectationRatingDelta(const ClubDefinitionSO& club, const ClubSeason& season) const {
        if (!season.rivals) return 0;
        // Positive when the club finished above its expected place. Expected index 9 and final
        // index 4 give 5, a gain; 2 and 5 give -3, too few places to count.
        const int placesGained = GetExpectedIndex(club, *season.rivals) - season.finalIndex;
        if (std::abs(placesGained) < kSurprisingPlaces) return 0;
        return placesGained > 0 ? Draw(_bounds.OverachieverRatingGainMin, _bounds.OverachieverRatingGainMax)
                                : -Draw(_bounds.UnderachieverRatingDropMin, _bounds.UnderachieverRatingDropMax);
    }

    int GetContinentalQualificationRatingDelta(int rating, int previousTier, InternationalCompetition next) const {
        const int gain = DrawQualificationGain(next);
        if (gain <= 0) return 0;
        // Either a low enough division or a low enough rating makes it a surprise. By default a
        // rating of 74 still counts, and the bonus is 2 to 4 points.
        const bool isSurprise = previousTier >= _bounds.SurpriseQualificationLeagueTierMin ||
                                rating <= _bounds.SurpriseQualificationRatingMax;
        if (!isSurprise) return gain;
        return gain + Draw(_bounds.SurpriseQualificationBonusMin, _bounds.SurpriseQualificationBonusMax);
    }

    int DrawQualificationGain(InternationalCompetition competition) const {
        using enum InternationalCompetition;
        switch (competition) {
            case ChampionsLeague:
                return Draw(_bounds.ChampionsLeagueRatingGainMin, _bounds.ChampionsLeagueRatingGainMax);
            case EuropaLeague: return Draw(_bounds.EuropaLeagueRatingGainMin, _bounds.EuropaLeagueRatingGainMax);
            case ConferenceLeague:
                return Draw(_bounds.ConferenceLeagueRatingGainMin, _bounds.ConferenceLeagueRatingGainMax);
            default: return 0;
        }
    }

    int GetUserPlayerInfluenceRatingDelta(const Club& club) const {
        if (!_user || _user->GetCurrentClubID() != club.GetClubID()) return 0;
        const int lead = _user->GetPlayerStats().GetAverageRating() - club.GetRating();
        // A user rated no higher than the club never pulls it down.
        if (lead <= 0) return 0;
        const float share = Random::Range(_bounds.PlayerInfluenceMinFactor, _bounds.PlayerInfluenceMaxFactor);
        // Rounded down: a lead of 15 with a share of 0.3 is 4.5 and passes on 4, while a lead of 2
        // gives at most 0.8 by default and so nothing.
        const int boost = static_cast<int>(std::floor(share * static_cast<float>(lead)));
        return KeepWithin(boost, 0, _bounds.PlayerInfluenceMaxBoostPerSeason);
    }

    const ClubRatingSettings& _bounds;
    // Looked up once, when the object is built; null leaves the user's part at 0.
    const Player* _user = FindUserPlayer();
};

}  // namespace

void ApplyDynamicClubRatings(const PlayedSeason& season, const SeasonOutcomePreviewContext& context) {
    const auto* bounds = Scene::Find<ClubRatingSettings>(Inactive::Include);
    if (!bounds || !RuntimeClubs::Instance) return;

    const RatingChange change(*bounds);
    // Not const, because the lookup below adds an empty season for a club that no source
    // mentioned. That club keeps its tier, and its continental competition becomes `None`.
    auto clubSeasons = CollectClubSeasons(season, context);
    for (const ClubDefinitionSO* definition : season.database.GetClubs()) {
        const int clubId = definition->GetClubId();
        if (definition->GetIsNationalTeam() || clubId < 0) continue;
        if (const auto club = RuntimeClubs::Instance->GetCompatibilityClub(clubId)) {
            change.Apply(*definition, clubSeasons[clubId], *club);
        }
    }
}

}  // namespace pitchmoor
