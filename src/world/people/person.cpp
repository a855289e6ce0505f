/*
 * Holds what people have in common: identity, age, traits and their relationship with the user. A
 * person ages through his own subscription to the season's end, which `Attach` opens and `Reset`
 * closes. Relationship changes are clamped to the permitted range.
 */
#include "world/people/person.h"

#include <utility>

#include "engine/core/random.h"
#include "world/career_queries.h"
#include "world/clock_events.h"
#include "world/people/player.h"
#include "world/reference/club_definition.h"

namespace pitchmoor {
namespace {

constexpr int kTraitsEach = 5;

constexpr float kWelcomeAmongEquals = 75;
constexpr float kWelcomePerRatingPoint = 3;
constexpr int kColdestWelcome = 30;
constexpr float kWorstMood = 0.9f;
constexpr float kBestMood = 1.1f;

}  // namespace

Person::Person(int personID, std::string firstName, std::string lastName, int nationalityID, int age)
    : _personID(personID),
      _firstName(std::move(firstName)),
      _lastName(std::move(lastName)),
      _nationalityID(nationalityID),
      _age(age),
      _traits(kTraitsEach) {
    // The draws are independent, so a trait can occur twice.
    for (auto& trait : _traits) trait = static_cast<PersonalityTrait>(Random::Range(0, kPersonalityTraitCount));
    // A virtual call would not reach a derived class during construction; the qualifier makes that
    // plain.
    Person::Attach();
}

std::string Person::GetFlag() const {
    const auto* career = ICareerQueries::Find();
    return career ? career->GetNationFlagById(_nationalityID) : "";
}

void Person::ImproveRelationship(int amount) {
    // `amount` may be negative. The saturating sum keeps a huge amount from overflowing before the
    // clamp: 95 and 7 give 100, 4 and -10 give 0.
    _relationshipLevel = Clamp(SaturatingAdd(_relationshipLevel, amount), 0, kMaxRelationship);
}

void Person::SetStartingRelationshipLevel(int clubID) {
    auto* career = ICareerQueries::Find();
    const int clubRating = career ? career->GetClubRatingById(clubID) : kDefaultClubRating;
    // A loading career creates people before the user's player is back; he then counts as the club's equal.
    const Player* user = FindUserPlayer();
    const int lead = user ? user->GetPlayerStats().GetAverageRating() - clubRating : 0;

    const float mood = Random::Range(kWorstMood, kBestMood);
    // Mood scales the lead only, so equals start at exactly 75. A lead of 5 with mood 1 gives 90;
    // a lead of -20 gives at most 21, which is raised to 30.
    const float level = mood * kWelcomePerRatingPoint * static_cast<float>(lead) + kWelcomeAmongEquals;
    _relationshipLevel = Clamp(FloorToInt(level), kColdestWelcome, kMaxRelationship);
}

void Person::Age(bool canAge) {
    if (canAge) ++_age;
}

void Person::Attach() {
    _seasonEnded = ClockEvents::OnSeasonEnded.Subscribe(this, &Person::Age);
}

void Person::Reset() {
    // Needed even before a person is dropped, as someone else may still share ownership and keep
    // him alive.
    _seasonEnded.Reset();
}

}  // namespace pitchmoor
