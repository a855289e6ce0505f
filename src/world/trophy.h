#pragma once

#include <string>

#include "world/competition_kinds.h"

namespace pitchmoor {

/// A title or personal prize in the user's cabinet.
class Trophy {
public:
    Trophy() = default;
    /// Won in the clock's season.
    Trophy(int clubID, int leagueLevel, CompetitionType competition, InternationalCompetition internationalCompetition,
           PersonalPrize personalPrize, std::string tournamentId = {}, std::string tournamentDisplayName = {});
    Trophy(int season, int clubID, int leagueLevel, CompetitionType competition,
           InternationalCompetition internationalCompetition, PersonalPrize personalPrize,
           std::string tournamentId = {}, std::string tournamentDisplayName = {});

    int GetSeason() const { return _season; }
    int GetClubID() const { return _clubID; }
    int GetLeagueLevel() const { return _leagueLevel; }
    CompetitionType GetCompetitionType() const { return _competitionType; }
    InternationalCompetition GetInternationalCompetition() const { return _internationalCompetition; }
    PersonalPrize GetPersonalPrize() const { return _personalPrize; }
    /// Empty for a league title and a personal prize; a continental club title keeps its cup's beside its kind.
    const std::string& GetTournamentId() const { return _tournamentId; }
    const std::string& GetTournamentDisplayName() const { return _tournamentDisplayName; }

    /// The most specific picture resource there is for it.
    std::string GetTrophyImage() const;

    bool operator==(const Trophy&) const = default;

    template <class Archive>
    void Fields(Archive& field) {
        field("_season", _season);
        field("_clubID", _clubID);
        field("_personalPrize", _personalPrize);
        field("_leagueLevel", _leagueLevel);
        field("_competitionType", _competitionType);
        field("_internationalCompetition", _internationalCompetition);
        field("_tournamentId", _tournamentId);
        field("_tournamentDisplayName", _tournamentDisplayName);
    }

private:
    int _season = 0;
    int _clubID = -1;
    PersonalPrize _personalPrize = PersonalPrize::None;
    int _leagueLevel = -1;
    CompetitionType _competitionType = CompetitionType::League;
    InternationalCompetition _internationalCompetition = InternationalCompetition::None;
    std::string _tournamentId;
    std::string _tournamentDisplayName;
};

}  // namespace pitchmoor
