/*
 * Keeps the user's statistics, titles and transfer for one season. A new record takes its club,
 * tier and season from the running career, and each stays at its default when there is no user or
 * career to ask. Adding a title also sends an analytics event.
 */
#include "world/player_season.h"

#include "services/analytics.h"
#include "world/career_queries.h"
#include "world/club.h"
#include "world/people/player.h"
#include "world/reference/tournament_database.h"

namespace pitchmoor {

PlayerSeason::PlayerSeason(bool freeTransfer, int transferSum)
    : _leagueTier(GetCurrentLeagueTier()), _freeTransfer(freeTransfer), _transferSum(transferSum) {
    if (const Player* user = FindUserPlayer()) _clubID = user->GetCurrentClubID();
    if (const auto* career = ICareerQueries::Find()) _season = career->GetSeasonNumber();
}

// Delegating first gives the summary the user's current club, tier and season as well; the body
// then replaces only the league figures.
PlayerSeason::PlayerSeason(int games, int goals, int assists, int trophies) : PlayerSeason(false, 0) {
    _leagueStats = Statistics(games, goals, assists, 0);
    _leagueTitles = trophies;
}

int PlayerSeason::GetCurrentLeagueTier() {
    const Player* user = FindUserPlayer();
    const auto club = user ? user->GetCurrentClub() : nullptr;
    // A missing user, career or club all end in the same -1.
    return club ? club->GetLeagueLevel() : -1;
}

int PlayerSeason::GetLeagueTier() const {
    // Tier 0 counts as known; only a negative one falls through to the database.
    if (_leagueTier >= 0) return _leagueTier;
    const auto* database = FindTournamentDatabase();
    return database ? database->GetLeagueTierForClub(database->GetClubById(_clubID)) : -1;
}

Statistics PlayerSeason::GetTotalSeasonStats(bool includeNationalTeam) const {
    // National team figures are kept apart from these three, so leaving them out needs no
    // subtraction.
    std::vector<Statistics> counted{_leagueStats, _internationalCompetitionStats, _cupStatistics};
    if (includeNationalTeam) counted.push_back(_nationalTeamStatistics);
    return Statistics(counted);
}

void PlayerSeason::AddRating(float rating, bool nationalTeam) {
    (nationalTeam ? _nationalTeamStatistics : _leagueStats).AddRating(rating);
}

void PlayerSeason::AddLeagueTitle() {
    ++_leagueTitles;
    Analytics::LogEvent("league_title_won");
}

void PlayerSeason::AddCupTitle() {
    ++_cupTitles;
    Analytics::LogEvent("cup_title_won");
}

void PlayerSeason::AddInternationalTrophy() {
    ++_internationalTrophies;
    Analytics::LogEvent("international_trophy_won");
}

}  // namespace pitchmoor
