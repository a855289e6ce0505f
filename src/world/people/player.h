#pragma once

#include <memory>
#include <string>

#include "world/people/person.h"
#include "world/people/player_stats.h"
#include "world/people/position.h"

namespace pitchmoor {

class Club;

/// A footballer, the user's or the computer's.
class Player final : public Person {
public:
    static inline Signal<int /*clubID*/> OnTeamChanged;

    Player() = default;
    Player(int personID, std::string firstName, std::string lastName, int nationalityID, int age, int clubID,
           Position position, const PlayerStats& stats, bool maxRelation);

    Position GetPosition() const { return _position; }
    PlayerStats& GetPlayerStats() { return _playerStats; }
    const PlayerStats& GetPlayerStats() const { return _playerStats; }
    /// How good he looks to other clubs.
    int GetInterestRating() const;
    /// Whether he has the id of the career's own footballer; false while there is none.
    bool IsUser() const;

    /// -1 for no club.
    int GetCurrentClubID() const { return _currentClubID; }
    /// Null without a career.
    std::shared_ptr<Club> GetCurrentClub() const;
    /// Also gives him a new shirt number and has the runtime clubs rebuilt.
    void ChangeTeam(int newTeam);

    int GetShirtNumber() const { return _shirtNumber; }
    void SetShirtNumber(int number) { _shirtNumber = number; }
    void SetRandomShirtNumber();

    // The weekly chances to gain and to lose a point
    void Upgrade();
    void Downgrade();

    void Attach() override;
    void Reset() override;

    template <class Archive>
    void Fields(Archive& field) {
        Person::Fields(field);
        field("_currentClubID", _currentClubID);
        field("_position", _position);
        field("_playerStats", _playerStats);
        field("_shirtNumber", _shirtNumber);
    }

private:
    void FollowWeeks();

    int _currentClubID = -1;
    Position _position = Position::Attacker;
    PlayerStats _playerStats;
    int _shirtNumber = 0;
    Subscription _advanced;
};

}  // namespace pitchmoor
