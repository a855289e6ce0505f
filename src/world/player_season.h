#pragma once

#include "world/statistics.h"

namespace pitchmoor {

/// The user's record at one club in one season; a season with a transfer has two.
class PlayerSeason {
public:
    PlayerSeason() = default;
    /// Starts a record at the user's current club in the current season.
    PlayerSeason(bool freeTransfer, int transferSum);
    /// A summary of several records, which counts everything as league play.
    PlayerSeason(int games, int goals, int assists, int trophies);

    /// The tier of the user's current club; -1 without one.
    static int GetCurrentLeagueTier();

    int GetClubID() const { return _clubID; }
    int GetSeason() const { return _season; }
    /// The tier when the record was made, else the club's authored tier, else -1.
    int GetLeagueTier() const;
    /// For a record made at the rollover, before promotion and relegation were applied.
    void SetLeagueTier(int tier) { _leagueTier = tier; }
    bool GetFreeTransfer() const { return _freeTransfer; }
    int GetTransferSum() const { return _transferSum; }

    Statistics& GetLeagueStats() { return _leagueStats; }
    const Statistics& GetLeagueStats() const { return _leagueStats; }
    Statistics& GetInternationalCompetitionStats() { return _internationalCompetitionStats; }
    const Statistics& GetInternationalCompetitionStats() const { return _internationalCompetitionStats; }
    Statistics& GetCupStats() { return _cupStatistics; }
    const Statistics& GetCupStats() const { return _cupStatistics; }
    Statistics& GetNationalTeamStatistics() { return _nationalTeamStatistics; }
    const Statistics& GetNationalTeamStatistics() const { return _nationalTeamStatistics; }
    Statistics GetTotalSeasonStats(bool includeNationalTeam) const;
    /// The ratings of all club matches count in the league's statistics.
    void AddRating(float rating, bool nationalTeam);

    int GetLeagueTitles() const { return _leagueTitles; }
    int GetCupTitles() const { return _cupTitles; }
    int GetInternationalTrophies() const { return _internationalTrophies; }
    int GetTrophies() const { return _internationalTrophies + _leagueTitles + _cupTitles; }
    void AddLeagueTitle();
    void AddCupTitle();
    void AddInternationalTrophy();

    template <class Archive>
    void Fields(Archive& field) {
        field("_clubID", _clubID);
        field("_season", _season);
        field("_leagueTier", _leagueTier);
        field("_freeTransfer", _freeTransfer);
        field("_transferSum", _transferSum);
        field("_leagueStats", _leagueStats);
        field("_internationalCompetitionStats", _internationalCompetitionStats);
        field("_cupStatistics", _cupStatistics);
        field("_nationalTeamStatistics", _nationalTeamStatistics);
        field("_leagueTitles", _leagueTitles);
        field("_cupTitles", _cupTitles);
        field("_internationalTrophies", _internationalTrophies);
    }

private:
    int _clubID = -1;
    int _season = 0;
    int _leagueTier = -1;
    bool _freeTransfer = false;
    int _transferSum = 0;
    Statistics _leagueStats;
    Statistics _internationalCompetitionStats;
    Statistics _cupStatistics;
    Statistics _nationalTeamStatistics;
    int _leagueTitles = 0;
    int _cupTitles = 0;
    int _internationalTrophies = 0;
};

}  // namespace pitchmoor
