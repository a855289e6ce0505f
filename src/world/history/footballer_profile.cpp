/*
 * Refreshes a profile from a live player. Construction is the same refresh after the id is set, so
 * both paths follow the same rules.
 */
#include "world/history/footballer_profile.h"

#include <algorithm>

#include "engine/math/scalar.h"
#include "world/people/player.h"

namespace pitchmoor {

FootballerProfile::FootballerProfile(const Player& player, bool isUserPlayer) : _footballerId(player.GetPersonID()) {
    UpdateFromPlayer(player, isUserPlayer);
}

void FootballerProfile::UpdateFromPlayer(const Player& player, bool isUserPlayer) {
    _firstName = player.GetFirstName();
    _lastName = player.GetLastName();
    _nationalityId = player.GetNationalityID();
    _position = player.GetPosition();
    _age = player.GetAge();
    _currentClubId = player.GetCurrentClubID();
    _rating = player.GetPlayerStats().GetAverageRating();
    // The old potential takes part: after ratings of 70 and then 65, both within the limits, it
    // stays 70.
    _potential = Clamp(std::max(_rating, _potential), 1, PlayerStats::kMaxValue);
    // Once set, the flag survives later updates that pass false.
    _isUserPlayer = _isUserPlayer || isUserPlayer;

    using enum FootballerCareerStatus;
    if (_careerStatus != Retired && _careerStatus != HistoricalLegend) _careerStatus = Active;
}

}  // namespace pitchmoor
