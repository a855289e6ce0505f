/*
 * Holds a footballer's data by value, so it outlives the `Player` it was taken from. A profile is
 * filled either from a player or by an archive through `Fields`, and is otherwise read through
 * getters. Later updates overwrite most values, but potential, the user flag and the career status
 * depend on what was there before.
 */
#pragma once

#include <string>

#include "world/people/position.h"

namespace pitchmoor {

// Enough for the reference parameters below, and spares users of this header the full player
// class.
class Player;

enum class FootballerCareerStatus { Active, Retired, HistoricalLegend };

/// What history remembers of a footballer, as last seen.
class FootballerProfile {
public:
    FootballerProfile() = default;
    FootballerProfile(const Player& player, bool isUserPlayer);

    // Leaves `_footballerId` alone, so the caller must pass the same footballer the profile was
    // made for.
    void UpdateFromPlayer(const Player& player, bool isUserPlayer);

    std::string GetFullName() const { return _firstName + " " + _lastName; }

    int GetFootballerId() const { return _footballerId; }
    const std::string& GetFirstName() const { return _firstName; }
    const std::string& GetLastName() const { return _lastName; }
    int GetNationalityId() const { return _nationalityId; }
    Position GetPosition() const { return _position; }
    int GetAge() const { return _age; }
    int GetCurrentClubId() const { return _currentClubId; }
    int GetRating() const { return _rating; }
    int GetPotential() const { return _potential; }
    bool GetIsUserPlayer() const { return _isUserPlayer; }
    FootballerCareerStatus GetCareerStatus() const { return _careerStatus; }
    int GetRetirementSeason() const { return _retirementSeason; }

    template <class Archive>
    void Fields(Archive& field) {
        field("_footballerId", _footballerId);
        field("_firstName", _firstName);
        field("_lastName", _lastName);
        field("_nationalityId", _nationalityId);
        field("_position", _position);
        field("_age", _age);
        field("_currentClubId", _currentClubId);
        field("_rating", _rating);
        // Has to be saved, because the current rating cannot tell how high earlier ones were.
        field("_potential", _potential);
        field("_isUserPlayer", _isUserPlayer);
        field("_careerStatus", _careerStatus);
        field("_retirementSeason", _retirementSeason);
    }

private:
    int _footballerId = 0;
    std::string _firstName;
    std::string _lastName;
    int _nationalityId = 0;
    Position _position = Position::Attacker;
    int _age = 0;
    int _currentClubId = 0;
    int _rating = 0;
    /// The highest rating ever seen.
    int _potential = 0;
    bool _isUserPlayer = false;
    FootballerCareerStatus _careerStatus = FootballerCareerStatus::Active;
    // -1 stands for no retirement season; an update from a player does not touch it.
    int _retirementSeason = -1;
};

}  // namespace pitchmoor
