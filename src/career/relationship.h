#pragma once

namespace pitchmoor {

/// How one person gets on with the user. The level that the rules use lives on the `Person`.
class Relationship {
public:
    Relationship(int personID, int relationshipLevel) : _personID(personID), _relationshipLevel(relationshipLevel) {}

    int GetPersonID() const { return _personID; }
    int GetRelationshipLevel() const { return _relationshipLevel; }

private:
    int _personID;
    int _relationshipLevel;
};

}  // namespace pitchmoor
