/*
 * Builds a manager on top of `Person` and picks his first relationship with the user.
 */
#include "world/people/manager.h"

#include <utility>

namespace pitchmoor {

Manager::Manager(int clubID, int personID, std::string firstName, std::string lastName, int nationalityID, int age,
                 bool newSave, bool isNationalTeamManager, int nationID)
    : Person(personID, std::move(firstName), std::move(lastName), nationalityID, age),
      _clubID(clubID),
      _isNationalTeamManager(isNationalTeamManager),
      _nationID(nationID) {
    if (newSave) {
        SetMaxRelationshipLevel();
    } else {
        // Overwrites the default level with one drawn from the user's lead over this club's
        // rating.
        SetStartingRelationshipLevel(clubID);
    }
}

}  // namespace pitchmoor
