/*
 * Moves a footballer between clubs and shifts his attributes by chance as the weeks pass. The full
 * constructor and `Attach` both subscribe to the clock through `FollowWeeks`; each advance then
 * runs `Upgrade` before `Downgrade`, so one week can bring both a gain and a loss. Shirt numbers
 * come from the shared `ShirtNumberManager` when there is one, and the club is kept as an id that
 * the career resolves on request.
 */
#include "world/people/player.h"

#include <utility>

#include "engine/core/random.h"
#include "engine/math/scalar.h"
#include "world/career_queries.h"
#include "world/clock_events.h"
#include "world/people/shirt_number_manager.h"

namespace pitchmoor {
namespace {

constexpr float kGainChance = 0.33f;
// Each year of age takes 0.001 off the gain chance: at 20 it is 0.33 - 20 / 1000 = 0.31.
constexpr float kGainFadeYears = 1000;

/// The weekly chance to lose a point grows from nothing at the peak age to its full size `kDeclineYears` later.
struct Decline {
    int peakAge;
    float fullChance;
};
constexpr Decline kUserDecline{26, 0.22f};
constexpr Decline kComputerDecline{24, 0.75f};
constexpr float kDeclineYears = 30;

constexpr float kFullExperienceAge = 40;
constexpr float kNoviceInterest = 0.8f;
constexpr float kExperienceInterest = 0.4f;
constexpr float kFameInterest = 15;

PlayerStatType RandomStat() {
    // The upper bound is exclusive, so the draw is 0 to 7 and the cast gives a declared attribute.
    return static_cast<PlayerStatType>(Random::Range(0, kPlayerStatCount));
}

}  // namespace

Player::Player(int personID, std::string firstName, std::string lastName, int nationalityID, int age, int clubID,
               Position position, const PlayerStats& stats, bool maxRelation)
    : Person(personID, std::move(firstName), std::move(lastName), nationalityID, age),
      _currentClubID(clubID),
      _position(position),
      _playerStats(stats) {
    SetRandomShirtNumber();
    if (maxRelation) {
        SetMaxRelationshipLevel();
    } else {
        SetStartingRelationshipLevel(clubID);
    }
    // The default constructor does not subscribe, so a player made that way follows the weeks only
    // after `Attach`.
    FollowWeeks();
}

int Player::GetInterestRating() const {
    const auto overall = static_cast<float>(_playerStats.GetAverageRating());
    const float experience = Clamp01(static_cast<float>(GetAge()) / kFullExperienceAge);
    const float fame = Clamp01(overall / PlayerStats::kMaxValue);
    // At age 20 with an overall of 70, experience is 0.5 and the result is 1.0 * 70 + 15 * 70 / 99
    // = 80.6, floored to 80. The scale does not stop at 99: a 40-year-old rated 99 reaches 133.
    return FloorToInt((kNoviceInterest + kExperienceInterest * experience) * overall + kFameInterest * fame);
}

bool Player::IsUser() const {
    const Player* user = FindUserPlayer();
    return user && user->GetPersonID() == GetPersonID();
}

std::shared_ptr<Club> Player::GetCurrentClub() const {
    auto* career = ICareerQueries::Find();
    return career ? career->GetCompatibilityClub(_currentClubID) : nullptr;
}

void Player::ChangeTeam(int newTeam) {
    _currentClubID = newTeam;
    // The refill comes before the draw, so the pick starts from the full pool whatever was taken
    // earlier.
    if (auto* shirts = ShirtNumberManager::Instance) shirts->ResetAvailableShirtNumbers();
    SetRandomShirtNumber();
    if (auto* career = ICareerQueries::Find()) career->ClearCompatibilityClubCache();
    // Raised last, so listeners already see the new club id and shirt number.
    OnTeamChanged.Raise(newTeam);
}

void Player::SetRandomShirtNumber() {
    auto* shirts = ShirtNumberManager::Instance;
    _shirtNumber = shirts ? shirts->PickRandomNumber() : ShirtNumberManager::PickAnyNumber();
}

void Player::Upgrade() {
    if (IsUser()) return;
    if (Random::Value() >= kGainChance - static_cast<float>(GetAge()) / kGainFadeYears) return;
    const PlayerStatType stat = RandomStat();
    // An attribute already at 99 uses up the week's gain, as no other is drawn in its place.
    if (_playerStats.GetStatValue(stat) < PlayerStats::kMaxValue) _playerStats.UpgradeStat(stat, 1);
}

void Player::Downgrade() {
    const Decline decline = IsUser() ? kUserDecline : kComputerDecline;
    // Up to the peak age the clamp gives 0. At 36 the user's chance is 0.22 * 10 / 30 = 0.07, the
    // computer's 0.75 * 12 / 30 = 0.3.
    const float chance = decline.fullChance * Clamp01(static_cast<float>(GetAge() - decline.peakAge) / kDeclineYears);
    if (Random::Value() < chance) _playerStats.UpgradeStat(RandomStat(), -1);
}

void Player::Attach() {
    Person::Attach();
    FollowWeeks();
}

void Player::Reset() {
    Person::Reset();
    _advanced.Reset();
}

void Player::FollowWeeks() {
    // The callback captures the raw `this`, so the player has to stay at the same address while
    // the subscription lives.
    _advanced = ClockEvents::OnAdvance.Subscribe([this] {
        Upgrade();
        Downgrade();
    });
}

}  // namespace pitchmoor
