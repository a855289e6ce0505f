#pragma once

#include <string>
#include <vector>

#include "world/competition_kinds.h"
#include "world/position_spot.h"

namespace pitchmoor {

/// How many clubs a nation sends to each continental competition.
class InternationalCompetitionSpots {
public:
    InternationalCompetitionSpots() = default;
    InternationalCompetitionSpots(int championsLeagueSpots, int europaLeagueSpots, int conferenceLeagueSpots)
        : _championsLeagueSpots(championsLeagueSpots),
          _europaLeagueSpots(europaLeagueSpots),
          _conferenceLeagueSpots(conferenceLeagueSpots) {}

    int GetChampionsLeagueSpots() const { return _championsLeagueSpots; }
    int GetEuropaLeagueSpots() const { return _europaLeagueSpots; }
    int GetConferenceLeagueSpots() const { return _conferenceLeagueSpots; }

private:
    int _championsLeagueSpots = 0;
    int _europaLeagueSpots = 0;
    int _conferenceLeagueSpots = 0;
};

/// A nation of the table-file world.
class Nation {
public:
    Nation(int nationID, std::string nationName, std::vector<std::string> leagueNames,
           std::vector<std::string> cupNames);

    int GetNationID() const { return _nationID; }
    /// Translated.
    std::string GetNationName() const;
    /// As the table spells it.
    const std::string& GetUntranslatedName() const { return _nationName; }
    std::string GetFlag() const;

    /// From the top.
    const std::vector<std::string>& GetLeagues() const { return _leagueNames; }
    // Empty where there is no such league or cup.
    std::string GetLeagueName(int index) const;
    std::string GetCupName() const;

    const InternationalCompetitionSpots& GetInternationalCompetitionSpots() const {
        return _internationalCompetitionSpots;
    }
    void SetInternationalCompetitionSpots(InternationalCompetitionSpots spots) {
        _internationalCompetitionSpots = spots;
    }

    /// Positions count from 1.
    PositionSpot GetPositionSpot(int leagueLevel, int finalPosition, CompetitionType competitionType) const;

private:
    PositionSpot GetContinentalSpot(int finalPosition) const;

    int _nationID;
    std::string _nationName;
    std::vector<std::string> _leagueNames;
    std::vector<std::string> _cupNames;
    InternationalCompetitionSpots _internationalCompetitionSpots;
};

/// The competition that a zone qualifies for; `None` for the zones that are not continental.
InternationalCompetition GetCompetitionOf(PositionSpot spot);

}  // namespace pitchmoor
