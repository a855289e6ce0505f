#pragma once

#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/signal.h"
#include "world/people/personality_trait.h"

namespace pitchmoor {

/// Anyone in the football world. He follows the career's clock from construction until `Reset` or destruction.
class Person : public Lifetime {
public:
    /// The id of the user's footballer; all others count from 1.
    static constexpr int kUserID = 0;
    static constexpr int kMaxRelationship = 100;

    /// For loading: draws nothing, and follows the clock only after `Attach`.
    Person() = default;
    Person(int personID, std::string firstName, std::string lastName, int nationalityID, int age);
    virtual ~Person() = default;

    int GetPersonID() const { return _personID; }
    const std::string& GetFirstName() const { return _firstName; }
    const std::string& GetLastName() const { return _lastName; }
    std::string GetFullName() const { return _firstName + " " + _lastName; }
    int GetNationalityID() const { return _nationalityID; }
    /// A picture resource; empty when unknown.
    std::string GetFlag() const;
    int GetAge() const { return _age; }
    const std::vector<PersonalityTrait>& GetPersonalityTraits() const { return _traits; }

    // How he gets on with the user, 0..100
    int GetRelationshipLevel() const { return _relationshipLevel; }
    void ImproveRelationship(int amount);
    void SetMaxRelationshipLevel() { _relationshipLevel = kMaxRelationship; }
    /// The better the user is compared with the club, the warmer the welcome.
    void SetStartingRelationshipLevel(int clubID);

    // The clock
    void Age(bool canAge);
    virtual void Attach();
    virtual void Reset();

    template <class Archive>
    void Fields(Archive& field) {
        field("_personID", _personID);
        field("_firstName", _firstName);
        field("_lastName", _lastName);
        field("_nationalityID", _nationalityID);
        field("_age", _age);
        field("_relationshipLevel", _relationshipLevel);
        field("_traits", _traits);
    }

private:
    static constexpr int kInitialRelationship = 80;

    int _personID = 0;
    std::string _firstName;
    std::string _lastName;
    int _nationalityID = -1;
    int _age = 0;
    int _relationshipLevel = kInitialRelationship;
    std::vector<PersonalityTrait> _traits;
    Subscription _seasonEnded;
};

}  // namespace pitchmoor
