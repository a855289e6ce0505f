/*
 * Decides whether one side scores in one minute by weighing the rating lead and drawn luck against
 * a random roll; the tuning values come from a JSON asset.
 */
#include "competitions/match_settings.h"

#include "engine/core/random.h"
#include "engine/io/json_fields.h"
#include "engine/math/scalar.h"

namespace pitchmoor {
namespace {

constexpr int kEvenChance = 100;
constexpr int kLeastChance = 1;
constexpr int kMostChance = 120;
constexpr float kRollsPerScoringChance = 900;

int DrawLuck(float lower, float upper) {
    return Random::Range(TruncateToInt(lower), TruncateToInt(upper));
}

}  // namespace

MatchSettings::Values MatchSettings::Values::Shipped() {
    return LoadAsset<Values>("tuning/match.json");
}

bool MatchSettings::TryScore(int attackRating, int defenseRating) const {
    const int attackLuck = DrawLuck(GetAttackStrengthLower(), GetAttackStrengthUpper());
    const int defenseLuck = DrawLuck(GetDefenseStrengthLower(), GetDefenseStrengthUpper());
    const int lead = attackRating - defenseRating;
    const int amplifiedLead = TruncateToInt(std::pow(static_cast<float>(lead), GetRatingDifferenceAmplifier()));

    // The sum saturates because a large power of the lead could overflow. The multiplier comes
    // after the clamp and can take the chance past its limits.
    int chance =
        Clamp(SaturatingAdd(lead + attackLuck - defenseLuck + kEvenChance, amplifiedLead), kLeastChance, kMostChance);
    if (lead != 0) {
        const float multiplier = lead > 0 ? GetBetterTeamAttackMultiplier() : GetWorseTeamAttackMultiplier();
        chance = FloorToInt(multiplier * static_cast<float>(chance));
    }
    // Equal ratings and equal luck give 100, which is 1 in 9 when the amplifier and the scoring
    // chance are both 1.
    return Random::Range(0.0f, GetOverallScoringChance() * kRollsPerScoringChance) < static_cast<float>(chance);
}

}  // namespace pitchmoor
