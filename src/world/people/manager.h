#pragma once

#include <string>

#include "world/people/person.h"

namespace pitchmoor {

/// The manager of a club or national team.
class Manager final : public Person {
public:
    Manager() = default;
    /// In a new career he starts on the best of terms with the user.
    Manager(int clubID, int personID, std::string firstName, std::string lastName, int nationalityID, int age,
            bool newSave, bool isNationalTeamManager = false, int nationID = -1);

    int GetClubID() const { return _clubID; }
    bool IsNationalTeamManager() const { return _isNationalTeamManager; }
    /// The nation whose team he manages; -1 at a club.
    int GetNationID() const { return _nationID; }

    template <class Archive>
    void Fields(Archive& field) {
        Person::Fields(field);
        field("_clubID", _clubID);
        field("_isNationalTeamManager", _isNationalTeamManager);
        field("_nationID", _nationID);
    }

private:
    int _clubID = -1;
    bool _isNationalTeamManager = false;
    int _nationID = -1;
};

}  // namespace pitchmoor
