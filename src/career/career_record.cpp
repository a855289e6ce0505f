/*
 * Works out a career's totals from its season rows afresh on each call, so no stored sum can fall
 * behind when a row changes. Trophies, titles and transfer sums run through `Sum`, and games,
 * goals and ratings are merged as `Statistics`. Personal prizes are counted from the trophy list
 * instead. Only `GetStatisticsForFixture` hands out part of a row to be changed; it and
 * `GetTotalCurrentSeason` read the last row, so both need at least one.
 */
#include "career/career_record.h"

#include <algorithm>
#include <functional>
#include <set>

#include "competitions/playable_fixture_context.h"
#include "competitions/runtime_clubs.h"
#include "engine/math/scalar.h"

namespace pitchmoor {
namespace {

// `count` may be a pointer to a member function or a lambda, since `std::invoke` calls either on
// the row.
template <class Count>
int Sum(const std::vector<PlayerSeason>& rows, Count count) {
    int sum = 0;
    for (const PlayerSeason& row : rows) sum = SaturatingAdd(sum, std::invoke(count, row));
    return sum;
}

template <class Select>
Statistics SumStatistics(const std::vector<PlayerSeason>& rows, Select select) {
    std::vector<Statistics> parts;
    for (const PlayerSeason& row : rows) parts.push_back(select(row));
    return Statistics(parts);
}

}  // namespace

// The reference points into the last row, so it must not be held across adding a season, which may
// move the rows.
Statistics& CareerRecord::GetStatisticsForFixture(const PlayableFixtureContext* fixtureContext) {
    PlayerSeason& row = _seasons.back();
    if (!fixtureContext) return row.GetLeagueStats();
    // Asked before the scope, so a national team's match never lands in a club competition's
    // statistics.
    if (fixtureContext->UsesNationalTeams()) return row.GetNationalTeamStatistics();
    switch (fixtureContext->GetScope()) {
        case TournamentScope::ContinentalClub: return row.GetInternationalCompetitionStats();
        case TournamentScope::DomesticCup: return row.GetCupStats();
        default: return row.GetLeagueStats();
    }
}

PlayerSeason CareerRecord::GetTotalCurrentSeason() const {
    std::vector<PlayerSeason> rows = _seasons;
    // A season played at two clubs has two rows, and both stay, so the trophies of both count. The
    // season is read from `_seasons` because `rows` is being rearranged while it is filtered.
    std::erase_if(rows, [&](const PlayerSeason& row) { return row.GetSeason() != _seasons.back().GetSeason(); });
    const Statistics total = GetSeasonClubStatistics(_seasons.back().GetSeason());
    return {total.GetGamesPlayed(), total.GetGoals(), total.GetAssists(), Sum(rows, &PlayerSeason::GetTrophies)};
}

Statistics CareerRecord::GetSeasonClubStatistics(int season) const {
    std::vector<Statistics> parts;
    for (const PlayerSeason& row : _seasons) {
        if (row.GetSeason() == season) parts.push_back(row.GetTotalSeasonStats(/*includeNationalTeam=*/false));
    }
    return Statistics(parts);
}

Statistics CareerRecord::GetLifetimeStatistics() const {
    return SumStatistics(_seasons,
                         [](const auto& row) { return row.GetTotalSeasonStats(/*includeNationalTeam=*/true); });
}

Statistics CareerRecord::GetNationalTeamStatistics() const {
    return SumStatistics(_seasons, [](const auto& row) { return row.GetNationalTeamStatistics(); });
}

float CareerRecord::GetTotalNationalTeamAverageRating() const {
    const Statistics total = GetNationalTeamStatistics();
    // Without games the division would be 0 / 0, which is not a number.
    return total.GetGamesPlayed() > 0 ? total.GetTotalRating() / static_cast<float>(total.GetGamesPlayed()) : 0;
}

int CareerRecord::GetTotalTransferSum() const {
    return Sum(_seasons, &PlayerSeason::GetTransferSum);
}

int CareerRecord::GetYearsAtClub(int clubID) const {
    int years = 0;
    // Any other club sets the count back to 0. Rows at clubs 7, 7, 9, 7 give 1, 2, 0, 1 for club
    // 7, so the result is 1; for club 9 they end at 0.
    for (const PlayerSeason& row : _seasons) years = row.GetClubID() == clubID ? years + 1 : 0;
    return years;
}

int CareerRecord::GetDifferentCountriesPlayedIn() const {
    std::set<int> nations;
    for (const PlayerSeason& row : _seasons) {
        // A negative nation id is left out rather than counted as a country of its own; the set
        // counts a nation once however many rows share it.
        if (const int nation = RuntimeClubs::GetClubNationIdById(row.GetClubID()); nation >= 0) nations.insert(nation);
    }
    return static_cast<int>(nations.size());
}

int CareerRecord::GetTotalTrophies() const {
    return Sum(_seasons, &PlayerSeason::GetTrophies);
}

int CareerRecord::GetTotalLeagueTitles() const {
    return Sum(_seasons, &PlayerSeason::GetLeagueTitles);
}

int CareerRecord::GetTotalCupTitles() const {
    return Sum(_seasons, &PlayerSeason::GetCupTitles);
}

int CareerRecord::GetTotalInternationalTitles() const {
    return Sum(_seasons, &PlayerSeason::GetInternationalTrophies);
}

int CareerRecord::GetTotalPersonalPrizes() const {
    const auto isPrize = [](const Trophy& trophy) { return trophy.GetPersonalPrize() != PersonalPrize::None; };
    return static_cast<int>(std::ranges::count_if(_wonTrophies, isPrize));
}

}  // namespace pitchmoor
