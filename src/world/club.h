#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "world/club_save_wrapper.h"
#include "world/reference/continent.h"
#include "world/reference/kit_style.h"

namespace pitchmoor {

/// A club or national team during a career. The career builds it from its definition and shares it.
class Club {
public:
    Club(int clubID, std::string clubName, std::string clubAbbreviation, KitStyle kitStyle, int teamRating,
         int nationID, int leagueLevel, Color primaryColor, Color secondaryColor,
         InternationalCompetition internationalCompetition);
    /// A national team. It keeps no results.
    Club(int clubID, std::string clubName, std::string clubAbbreviation, Color primaryColor, Color secondaryColor,
         KitStyle kitStyle, int teamRating, Continent continent);
    Club(const Club&) = delete;
    Club& operator=(const Club&) = delete;

    // Identity
    int GetClubID() const { return _clubID; }
    /// Translated for a national team, and for the stand-in of no club.
    std::string GetClubName() const;
    const std::string& GetAbbreviation() const { return _clubAbbreviation; }
    int GetNationID() const { return _nationID; }
    /// `None` for all but national teams.
    Continent GetContinent() const { return _continent; }

    // Kit
    Color GetPrimaryColor() const { return _primaryClubColor; }
    Color GetSecondaryColor() const { return _secondaryClubColor; }
    KitStyle GetKitStyle() const { return _kitStyle; }
    std::string GetSquareKitStyleImage() const { return SquareKitStyleImage(_kitStyle); }
    std::string GetFullKitStyleImage() const { return FullKitStyleImage(_kitStyle); }

    // Strength, 1..99
    int GetRating() const { return _teamRating; }
    void SetRating(int rating);
    void ChangeRating(int delta);

    // Where it plays. Level 0 is the top, -1 no league.
    int GetLeagueLevel() const { return _leagueLevel; }
    int GetNextSeasonLeagueLevel() const { return _nextSeasonLeagueLevel; }
    InternationalCompetition GetInternationalCompetition() const { return _internationalCompetition; }
    void SetLeagueLevel(int level) { _leagueLevel = level; }
    void SetNextSeasonLeagueLevel(int level) { _nextSeasonLeagueLevel = level; }
    void SetInternationalCompetition(InternationalCompetition competition) { _internationalCompetition = competition; }
    void Promote() { _nextSeasonLeagueLevel = _leagueLevel - 1; }
    void Relegate() { _nextSeasonLeagueLevel = _leagueLevel + 1; }

    // Results, which only the first-generation schedule keeps here
    SeasonResult& GetCurrentSeason() { return _seasonResults.back(); }
    /// Null for a club that has played no continental season.
    InternationalSeason* GetCurrentInternationalSeason();
    CupSeason& GetCupSeason() { return _cupSeason; }
    void UpdateSeasonResults(const IMatchday& matchday);

    // The season change of the table-file world
    void ResetForNewSeason();
    void RandomizeRating();

    ClubSaveWrapper GetSaveData() const;
    void LoadData(const ClubSaveWrapper& saveData);

private:
    void StartInternationalSeason();
    void GrowTowardsUser();

    int _clubID;
    std::string _clubName;
    std::string _clubAbbreviation;
    Color _primaryClubColor;
    Color _secondaryClubColor;
    KitStyle _kitStyle;
    int _teamRating;
    Continent _continent;
    int _nationID = 0;
    int _leagueLevel = 0;
    int _nextSeasonLeagueLevel = 0;
    InternationalCompetition _internationalCompetition = InternationalCompetition::None;
    std::vector<SeasonResult> _seasonResults{SeasonResult()};
    std::vector<InternationalSeason> _internationalSeasonResults;
    CupSeason _cupSeason;
    Subscription _matchdayPlayed;
};

}  // namespace pitchmoor
