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

int DrawLuck(Vec2 variation) {
    return Random::Range(TruncateToInt(variation.x), TruncateToInt(variation.y));
}

}  // namespace

MatchSettings::Values MatchSettings::Values::Shipped() {
    return LoadAsset<Values>("tuning/match.json");
}

bool MatchSettings::TryScore(int attackRating, int defenseRating) const {
    const int attackLuck = DrawLuck(_values._attackStrengthVariation);
    const int defenseLuck = DrawLuck(_values._defenseStrengthVariation);
    const int lead = attackRating - defenseRating;
    const int amplifiedLead = TruncateToInt(std::pow(static_cast<float>(lead), _values._ratingDifferenceAmplifier));

    int chance =
        Clamp(SaturatingAdd(lead + attackLuck - defenseLuck + kEvenChance, amplifiedLead), kLeastChance, kMostChance);
    if (lead != 0) {
        const float multiplier = lead > 0 ? _values._betterTeamAttackMultiplier : _values._worseTeamAttackMultiplier;
        chance = FloorToInt(multiplier * static_cast<float>(chance));
    }
    return Random::Range(0.0f, _values._overallScoringChance * kRollsPerScoringChance) < static_cast<float>(chance);
}

}  // namespace pitchmoor
