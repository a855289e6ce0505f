/*
 * Estimates the season's goals and assists of the world's footballers by sharing out what their
 * clubs have scored in played fixtures. Each squad's pools, less the user's own part, are divided
 * by weights made from rating, position, age and a small variation. That variation is computed
 * from ids, so the same state gives the same figures. `GatherAwardCandidates` runs the whole
 * estimate and then, for a user in the top tier, puts his real figures in its place.
 */
#include "progression/awards/award_candidates.h"

#include <cmath>
#include <numeric>
#include <unordered_map>

#include "career/game_manager.h"
#include "competitions/schedule_generator_v2.h"
#include "engine/math/scalar.h"
#include "progression/awards/award_settings.h"
#include "world/club.h"
#include "world/people/person_database.h"

namespace pitchmoor {
namespace {

constexpr float kLeastWeight = 0.001f;
constexpr float kLeastRatingFactor = 0.05f;
constexpr int kAssistPoolSeedFactor = 17;
constexpr float kFewestAssistsPerGoal = 0.62f;
constexpr float kMostAssistsPerGoal = 0.88f;
constexpr float kYoungAge = 18;
constexpr float kOldAge = 36;

/// What makes a footballer likely to score, or to assist.
struct Knack {
    float attacker, midfielder, defender, other;
    // The age factors at `kYoungAge` and `kOldAge`; ages between them get a blend.
    float whenYoung, whenOld;
    // Multiplies the person id, so that one footballer's variation differs between scoring and
    // assisting.
    int seedFactor;

    float At(Position position) const {
        if (position == Position::Attacker) return attacker;
        if (position == Position::Midfielder) return midfielder;
        return position == Position::Defender ? defender : other;
    }
};
constexpr Knack kScoring{1.65f, 0.9f, 0.35f, 0.75f, 1.05f, 0.9f, 1};
constexpr Knack kAssisting{1.1f, 1.35f, 0.45f, 0.85f, 1.03f, 0.92f, 31};

using Squad = std::vector<const Player*>;

// Signed overflow would be undefined, so the product is taken unsigned and wraps: 70000 times
// 70000 becomes 605032704.
int WrappingProduct(int a, int b) {
    return static_cast<int>(static_cast<unsigned>(a) * static_cast<unsigned>(b));
}

float GetDeterministicValue(int seed) {
    // The sine is taken in double precision, where the platforms' libraries agree.
    const float wave = static_cast<float>(std::sin(double{static_cast<float>(seed) * 12.9898f})) * 43758.547f;
    // Subtracting the floor leaves a fraction from 0 to 1 for negative waves too: -2.25 gives
    // 0.75.
    return Clamp01(wave - std::floor(wave));
}

// The weights come in the order of the squad, on which `BuildDistributedSeasonStats` relies when
// it matches amounts to footballers.
std::vector<float> GetWeights(const Squad& squad, const Knack& knack, const Curve& ratingInfluence) {
    std::vector<float> weights;
    for (const Player* player : squad) {
        const float rating = static_cast<float>(player->GetPlayerStats().GetAverageRating()) / PlayerStats::kMaxValue;
        const float ageing = InverseLerp(kYoungAge, kOldAge, static_cast<float>(player->GetAge()));
        // For scoring, an attacker of 18 whose rating gives 0.5 on the curve weighs 0.5 * 1.65 *
        // 1.05, about 0.87, before a variation of up to a tenth either way. The least rating
        // factor keeps a curve value of zero from wiping out the other factors.
        weights.push_back(
            std::max(ratingInfluence(rating), kLeastRatingFactor) * knack.At(player->GetPosition()) *
            Lerp(knack.whenYoung, knack.whenOld, ageing) *
            GetDeterministicVariance(WrappingProduct(player->GetPersonID(), knack.seedFactor), 0.9f, 1.1f));
    }
    return weights;
}

/// By club id, over all club competitions of the season so far.
std::unordered_map<int, int> CountClubGoals() {
    std::unordered_map<int, int> goals;
    const ScheduleGeneratorV2* engine = ScheduleGeneratorV2::Instance;
    // Without a schedule the map stays empty, and a club missing from it later counts as having no
    // goals.
    if (!engine || !engine->GetCurrentSeasonSchedule()) return goals;

    for (const auto& tournament : engine->GetCurrentSeasonSchedule()->GetTournaments()) {
        if (tournament->GetParticipantType() != TournamentParticipantType::Club) continue;
        for (const ScheduleRoundState& round : tournament->GetRounds()) {
            for (const ScheduledFixtureState& fixture : round.GetFixtures()) {
                if (!fixture.MatchIsPlayed()) continue;
                goals[fixture.GetHomeClubId()] += fixture.GetHomeGoals();
                goals[fixture.GetAwayClubId()] += fixture.GetAwayGoals();
            }
        }
    }
    return goals;
}

/// In the order in which their clubs first occur.
std::vector<Squad> GroupByClub(const std::vector<Player*>& players) {
    std::vector<Squad> squads;
    std::unordered_map<int, std::size_t> indexByClub;
    for (const Player* player : players) {
        if (player->GetCurrentClubID() < 0) continue;
        // The size is read before a new squad is added, so it is that squad's index. For a known
        // club `emplace` changes nothing and returns the entry already there.
        const auto [entry, isNew] = indexByClub.emplace(player->GetCurrentClubID(), squads.size());
        (isNew ? squads.emplace_back() : squads[entry->second]).push_back(player);
    }
    return squads;
}

Statistics GetMyPlayerContributionForClub(int clubID) {
    GameManager& career = *GameManager::Instance;
    // Other clubs get empty statistics, so the subtraction from their pools changes nothing.
    if (career.GetMyPlayer()->GetCurrentClubID() != clubID) return {};
    return career.GetCurrentSeason().GetTotalSeasonStats(/*includeNationalTeam=*/false);
}

// The club id fixes the ratio of assists to goals: at 0.75 a pool of 40 goals and a multiplier of
// 1 give 30 assists.
int GetClubAssistPool(int clubID, int goalPool, float multiplier) {
    const float assistsPerGoal = GetDeterministicVariance(WrappingProduct(clubID, kAssistPoolSeedFactor),
                                                          kFewestAssistsPerGoal, kMostAssistsPerGoal);
    return std::max(0, RoundHalfEven(multiplier * (assistsPerGoal * static_cast<float>(goalPool))));
}

Nominee Nominate(const Player& player) {
    return {player.GetPersonID(),      player.GetFullName(), player.GetNationalityID(),
            player.GetCurrentClubID(), player.GetAge(),      player.GetPlayerStats().GetAverageRating()};
}

/// One footballer's part of a total.
struct Share {
    // `weight` ranks the footballers when an excess is passed on, `powered` sets the proportions,
    // and `fraction` is what rounding down took away.
    float weight = 0;
    float powered = 0;
    float fraction = 0;
    int amount = 0;
};

std::vector<Share*> PointersTo(std::vector<Share>& shares) {
    std::vector<Share*> pointers;
    for (Share& share : shares) pointers.push_back(&share);
    return pointers;
}

float SumPowered(const std::vector<Share*>& shares) {
    return std::accumulate(shares.begin(), shares.end(), 0.0f,
                           [](float sum, const Share* share) { return sum + share->powered; });
}

// Rounds every share down, then gives the units left over one by one to the largest fractions,
// ties going to the larger powered weight. Powered weights 5, 3 and 2 with a total of 7 give 3.5,
// 2.1 and 1.4, so 3, 2 and 1, and the spare unit makes the first 4. Sorting moves only the
// pointers, so the caller's shares keep their order.
void ShareByLargestRemainder(std::vector<Share*> shares, int total) {
    const float sum = SumPowered(shares);
    if (sum <= 0) return;

    int remainder = total;
    for (Share* share : shares) {
        const float exact = share->powered / sum * static_cast<float>(total);
        share->amount = FloorToInt(exact);
        share->fraction = exact - std::floor(exact);
        remainder -= share->amount;
    }
    std::ranges::stable_sort(shares, std::greater(),
                             [](const Share* share) { return std::pair(share->fraction, share->powered); });
    for (Share* share : shares) share->amount += remainder-- > 0 ? 1 : 0;
}

// Cuts the shares to the cap and hands the excess to those below it. With a cap of 3, amounts and
// powered weights of 6, 2 and 1 leave 3 over; the second takes 1, the third 1, and on the next
// round the third takes the last, for 3, 3 and 3.
void PassOnWhatExceeds(int cap, std::vector<Share*> shares) {
    int excess = 0;
    for (Share* share : shares) {
        excess += std::max(0, share->amount - cap);
        share->amount = std::min(share->amount, cap);
    }
    while (excess > 0) {
        std::erase_if(shares, [cap](const Share* share) { return share->amount >= cap; });
        const float sum = SumPowered(shares);
        // Once everybody is at the cap the list is empty, and the rest of the excess is dropped.
        if (sum <= 0) return;

        std::vector<Share*> heaviestFirst = shares;
        std::ranges::stable_sort(heaviestFirst, std::greater(), &Share::weight);
        for (Share* share : heaviestFirst) {
            // At least one unit is due, since rounding down to zero could leave the loop running
            // without progress.
            const int due = std::max(1, FloorToInt(share->powered / sum * static_cast<float>(excess)));
            const int given = std::min({due, cap - share->amount, excess});
            share->amount += given;
            excess -= given;
        }
    }
}

}  // namespace

AwardList GatherAwardCandidates(const AwardSettings& settings) {
    const GameManager& career = *GameManager::Instance;
    const Player& user = *career.GetMyPlayer();
    AwardList candidates = BuildDistributedSeasonStats(PersonDatabase::Instance->GetPlayers(), settings);
    // Below the top tier the user keeps whatever the estimate gave him.
    if (user.GetCurrentClub()->GetLeagueLevel() > 0) return candidates;

    const Statistics season = career.GetTotalCurrentSeason().GetTotalSeasonStats(/*includeNationalTeam=*/false);
    const auto known = std::ranges::find(candidates, user.GetPersonID(),
                                         [](const RankingPlayer& entry) { return entry.GetPlayer().personID; });
    const RankingPlayer own(Nominate(user), season.GetGoals(), season.GetAssists());
    // His estimated entry is replaced where there is one, so he does not stand in the list twice.
    if (known == candidates.end()) {
        candidates.push_back(own);
    } else {
        *known = own;
    }
    return candidates;
}

AwardList BuildDistributedSeasonStats(const std::vector<Player*>& players, const AwardSettings& settings) {
    std::unordered_map<int, int> clubGoals = CountClubGoals();
    AwardList candidates;
    for (const Squad& squad : GroupByClub(players)) {
        const int clubID = squad.front()->GetCurrentClubID();
        if (!GameManager::Instance->GetCompatibilityClub(clubID)) continue;

        const Statistics usersOwn = GetMyPlayerContributionForClub(clubID);
        const int scored = RoundHalfEven(settings._goalPoolMultiplier * static_cast<float>(clubGoals[clubID]));
        // The user's goals are taken off first, so that his team-mates are not credited with them.
        const int goalPool = std::max(0, scored - usersOwn.GetGoals());
        const int assistPool = GetClubAssistPool(clubID, goalPool, settings._assistPoolMultiplier);

        const auto goals = DistributeTotal(GetWeights(squad, kScoring, settings._ratingInfluenceOnGoalsCurve), goalPool,
                                           settings._distributionWeightExponent, settings._maxGoalSharePerPlayer);
        // The difference may be negative when the user has more assists than the pool;
        // `DistributeTotal` then gives everybody zero.
        const auto assists = DistributeTotal(GetWeights(squad, kAssisting, settings._ratingInfluenceOnAssistsCurve),
                                             assistPool - usersOwn.GetAssists(), settings._distributionWeightExponent,
                                             settings._maxAssistSharePerPlayer);
        for (std::size_t i = 0; i < squad.size(); ++i)
            candidates.emplace_back(Nominate(*squad[i]), goals[i], assists[i]);
    }
    return candidates;
}

std::vector<int> DistributeTotal(const std::vector<float>& weights, int total, float exponent, float maxShare) {
    std::vector<Share> shares;
    // The exponent widens the gaps: at 2.4, twice the weight counts about 5.3 times as much. The
    // least weight keeps the base of the power positive.
    for (const float weight : weights) shares.push_back({weight, std::pow(std::max(weight, kLeastWeight), exponent)});
    if (total > 0) {
        ShareByLargestRemainder(PointersTo(shares), total);
        // The cap is at least 1, or a small total could not be given to anybody: 2 goals at a
        // share of 0.35 would round down to 0.
        PassOnWhatExceeds(std::max(1, FloorToInt(static_cast<float>(total) * maxShare)), PointersTo(shares));
    }

    std::vector<int> amounts;
    for (const Share& share : shares) amounts.push_back(share.amount);
    return amounts;
}

float GetDeterministicVariance(int seed, float min, float max) {
    return Lerp(min, max, GetDeterministicValue(seed));
}

}  // namespace pitchmoor
