/*
 * Tests a footballer's age against a ceremony's inclusive limits, with null not eligible, and
 * loads the awards' tuning from its JSON asset.
 */
#include "progression/awards/award_settings.h"

#include "engine/io/json_fields.h"
#include "world/people/player.h"

namespace pitchmoor {

bool AwardCeremonyDefinitionSO::IsEligible(const Player* player) const {
    return player && player->GetAge() >= _minAge && player->GetAge() <= _maxAge;
}

AwardSettings AwardSettings::FromAssets() {
    return LoadAsset<AwardSettings>("tuning/awards.json");
}

}  // namespace pitchmoor
