#pragma once

#include <string_view>

#include "world/competition_kinds.h"
#include "world/reference/definitions_fwd.h"

namespace pitchmoor {

class ITrophyHolder;
class PlayerSeason;

/// Writes the titles of the season just ended into the user's career, each once. The clock already shows the next.
class SeasonTitles {
public:
    SeasonTitles();

    int GetCompletedSeason() const { return _completedSeason; }

    /// Any time at the club counts, with or without a game.
    bool DidPlayerRepresentClubInCompletedSeason(const ClubDefinitionSO& club) const;
    /// It takes a game for his country.
    bool DidPlayerRepresentNationalTeamInCompletedSeason(const ClubDefinitionSO& nationalTeam) const;
    bool DidPlayerRepresentTournamentWinner(const TournamentDefinitionSO& tournament,
                                            const ClubDefinitionSO& winner) const;

    void AwardLeagueTitle(const LeagueTournamentDefinitionSO& league, const ClubDefinitionSO& club);
    /// `leagueTier` is where the club played that season.
    void AwardTournamentTitle(const TournamentDefinitionSO& tournament, const ClubDefinitionSO& club, int leagueTier);

private:
    void RecordLeagueTitle(const ClubDefinitionSO& club, int leagueTier);
    void RecordCupTitle(const TournamentDefinitionSO& cup, const ClubDefinitionSO& club, int leagueTier);
    void RecordContinentalTitle(const TournamentDefinitionSO& tournament, const ClubDefinitionSO& club, int leagueTier);
    void RecordNationalTeamTitle(const TournamentDefinitionSO& tournament, const ClubDefinitionSO& team);
    /// The trophy carries the id and name of `named`, when that is given.
    void AddTrophy(const ClubDefinitionSO& club, int leagueTier, CompetitionType type, InternationalCompetition kind,
                   const TournamentDefinitionSO* named);

    /// The season's last row at the club, or at any club for null.
    PlayerSeason* GetCompletedSeasonEntry(const ClubDefinitionSO* club) const;
    /// With a tournament id that decides; without one, the kind does.
    bool HasCompletedSeasonTrophy(const ClubDefinitionSO& club, CompetitionType type, InternationalCompetition kind,
                                  std::string_view tournamentId = {}) const;

    ITrophyHolder* _career;
    int _completedSeason;
};

}  // namespace pitchmoor
