/*
 * Ranks footballers over their whole career or within one season of one tournament. Both rankings
 * group the competition records by footballer, and `MakeRow` sums each group into one row. The row
 * then gets its score, and `Best` sorts the rows by a key made for the ranking and cuts the list
 * to the limit. The groups hold pointers into the stored records, which must not change while a
 * ranking is built.
 */
#include <algorithm>
#include <map>
#include <tuple>

#include "world/history/football_world_state.h"

namespace pitchmoor {
namespace {

using Row = FootballRankingEntry;
using Ranking = std::vector<Row>;
using Records = std::vector<const FootballerCompetitionRecord*>;

// A null profile leaves the identity fields at their defaults, and the statistics are still
// summed. Without records the sums stay at 0.
Row MakeRow(const FootballerProfile* profile, const Records& records) {
    Row row;
    if (profile) {
        row = {._footballerId = profile->GetFootballerId(),
               ._footballerName = profile->GetFullName(),
               ._nationalityId = profile->GetNationalityId(),
               ._currentClubId = profile->GetCurrentClubId(),
               ._careerStatus = profile->GetCareerStatus(),
               ._retirementSeason = profile->GetRetirementSeason()};
    }
    float totalRating = 0;
    int ratedAppearances = 0;
    for (const auto* record : records) {
        row._appearances += record->_appearances;
        row._goals += record->_goals;
        row._assists += record->_assists;
        row._trophies += record->_trophies;
        row._individualAwards += record->_individualAwards;
        totalRating += record->_totalRating;
        ratedAppearances += record->_ratedAppearances;
    }
    // Weighted by rated appearances, not a mean of means: totals of 70 over 10 matches and 8 over
    // 1 give 78 / 11, about 7.09. The check avoids a division by zero.
    if (ratedAppearances > 0) row._averageRating = totalRating / static_cast<float>(ratedAppearances);
    return row;
}

// The row with the higher key ranks first.
auto GoatKey(const Row& row) {
    // Tuples compare from left to right, and a negated value lets the smaller one win. With 30
    // goals and assists each, 20 goals beat 15; the id comes last and settles full ties.
    return std::tuple(row._goals + row._assists, row._goals, row._assists, -row._appearances, row._retirementSeason,
                      -row._footballerId);
}
auto ScorerKey(const Row& row) {
    // Goals lead and assists break ties; then come the better average, fewer appearances and the
    // lower id.
    return std::tuple(row._goals, row._assists, row._averageRating, -row._appearances, -row._footballerId);
}
auto AssisterKey(const Row& row) {
    return std::tuple(row._assists, row._goals, row._averageRating, -row._appearances, -row._footballerId);
}
auto BestPlayerKey(const Row& row) {
    return std::tuple(row._rankingScore, row._averageRating, row._goals + row._assists, -row._footballerId);
}

// Takes the rows by value, so callers move them in. A limit of 0 or below keeps them all.
template <class Key>
Ranking Best(Ranking rows, int limit, Key key) {
    std::ranges::stable_sort(rows, std::greater(), key);
    if (limit > 0 && std::ssize(rows) > limit) rows.resize(limit);
    return rows;
}

}  // namespace

float FootballBestPlayerFormula::Calculate(int appearances, int goals, int assists, float averageRating,
                                           int trophies) const {
    // A plain weighted sum with no scaling, so the weights must allow for counts that grow far
    // larger than an average rating.
    return _averageRatingWeight * averageRating + _goalWeight * static_cast<float>(goals) +
           _assistWeight * static_cast<float>(assists) + _appearanceWeight * static_cast<float>(appearances) +
           _trophyWeight * static_cast<float>(trophies);
}

Ranking FootballWorldState::GetGoatRanking(int limit) const {
    std::unordered_map<int, Records> careers;
    for (const auto& record : _competitionRecords) careers[record._footballerId].push_back(&record);

    Ranking rows;
    for (const auto& profile : _footballers) {
        // The lookup adds an empty group for a footballer without records, who so still gets a row
        // of zeros. The reference holds until the next row is added.
        Row& row = rows.emplace_back(MakeRow(&profile, careers[profile.GetFootballerId()]));
        row._rankingScore = static_cast<float>(row._goals + row._assists);
    }
    return Best(std::move(rows), limit, GoatKey);
}

Ranking FootballWorldState::GetCompetitionRanking(int season, const std::string& tournamentId, FootballRankingType type,
                                                  int limit, const FootballBestPlayerFormula& formula) const {
    // Ordered by id, so rows are built in the same order each time. A footballer with records at
    // two clubs in the same tournament gets one row.
    std::map<int, Records> seasons;
    for (const auto& record : _competitionRecords) {
        if (record._season == season && record._tournamentId == tournamentId)
            seasons[record._footballerId].push_back(&record);
    }

    Ranking rows;
    for (const auto& [id, records] : seasons) {
        Row& row = rows.emplace_back(MakeRow(GetFootballer(id), records));
        row._rankingScore =
            formula.Calculate(row._appearances, row._goals, row._assists, row._averageRating, row._trophies);
    }

    if (type == FootballRankingType::TopAssister) return Best(std::move(rows), limit, AssisterKey);
    // Any type other than the two named ones is ranked as top scorer.
    if (type != FootballRankingType::BestPlayer) return Best(std::move(rows), limit, ScorerKey);
    // The minimum applies to this ranking alone, so scorers and assisters qualify with any number
    // of matches. A negative minimum counts as 0.
    std::erase_if(rows, [&](const Row& row) { return row._appearances < std::max(formula._minimumAppearances, 0); });
    return Best(std::move(rows), limit, BestPlayerKey);
}

}  // namespace pitchmoor
