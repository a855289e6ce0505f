#pragma once

#include <vector>

#include "world/player_season.h"
#include "world/trophy.h"

namespace pitchmoor {

class PlayableFixtureContext;

/// What the user has done and won: a row for each season and club, and the trophy cabinet.
struct CareerRecord {
    /// A running career has at least one; the last is the current one.
    std::vector<PlayerSeason> _seasons;
    std::vector<Trophy> _wonTrophies;

    /// Where a goal or assist of the fixture counts in the current row; the league's statistics without a fixture.
    Statistics& GetStatisticsForFixture(const PlayableFixtureContext* fixtureContext);
    /// The club games, goals and assists of the latest season as league statistics, and its trophies as league titles.
    PlayerSeason GetTotalCurrentSeason() const;
    /// The club games, goals, assists and ratings of that season, at every club he played for in it.
    Statistics GetSeasonClubStatistics(int season) const;

    // Club and national team together
    int GetTotalGames() const { return GetLifetimeStatistics().GetGamesPlayed(); }
    int GetTotalGoals() const { return GetLifetimeStatistics().GetGoals(); }
    int GetTotalAssists() const { return GetLifetimeStatistics().GetAssists(); }
    Statistics GetLifetimeStatistics() const;

    // National team
    int GetTotalNationalTeamGames() const { return GetNationalTeamStatistics().GetGamesPlayed(); }
    int GetTotalNationalTeamGoals() const { return GetNationalTeamStatistics().GetGoals(); }
    int GetTotalNationalTeamAssists() const { return GetNationalTeamStatistics().GetAssists(); }
    /// 0 without games.
    float GetTotalNationalTeamAverageRating() const;
    Statistics GetNationalTeamStatistics() const;

    // Clubs
    int GetTotalTransferSum() const;
    /// The length of the unbroken run of rows at this club with which the career ends.
    int GetYearsAtClub(int clubID) const;
    int GetDifferentCountriesPlayedIn() const;

    // Honours
    int GetTotalTrophies() const;
    int GetTotalLeagueTitles() const;
    int GetTotalCupTitles() const;
    int GetTotalInternationalTitles() const;
    int GetTotalPersonalPrizes() const;
};

}  // namespace pitchmoor
