#pragma once

#include "engine/core/component.h"
#include "engine/core/singleton.h"
#include "engine/math/vector.h"

namespace pitchmoor {

/// The goal model of a match that is played minute by minute, and its tuning.
class MatchSettings : public Component, public Singleton<MatchSettings> {
public:
    struct Values {
        /// The share of the user's moments that are penalties.
        float _penaltyOdds = 0;
        /// The luck of a minute, in rating points: lower bound and excluded upper bound.
        Vec2 _attackStrengthVariation{0, 0};
        Vec2 _defenseStrengthVariation{0, 0};
        /// The power to which the difference in rating is raised. An even whole number favours the weaker side.
        float _ratingDifferenceAmplifier = 1;
        float _betterTeamAttackMultiplier = 1;
        float _worseTeamAttackMultiplier = 1;
        /// Higher means fewer goals.
        float _overallScoringChance = 1;

        static Values Shipped();

        template <class Archive>
        void Fields(Archive& field) {
            field("_penaltyOdds", _penaltyOdds);
            field("_attackStrengthVariation", _attackStrengthVariation);
            field("_defenseStrengthVariation", _defenseStrengthVariation);
            field("_ratingDifferenceAmplifier", _ratingDifferenceAmplifier);
            field("_betterTeamAttackMultiplier", _betterTeamAttackMultiplier);
            field("_worseTeamAttackMultiplier", _worseTeamAttackMultiplier);
            field("_overallScoringChance", _overallScoringChance);
        }
    };

    explicit MatchSettings(Node& node, const Values& values = Values::Shipped()) : Component(node), _values(values) {}

    float GetPenaltyOdds() const { return _values._penaltyOdds; }
    float GetAttackStrengthLower() const { return _values._attackStrengthVariation.x; }
    float GetAttackStrengthUpper() const { return _values._attackStrengthVariation.y; }
    float GetDefenseStrengthLower() const { return _values._defenseStrengthVariation.x; }
    float GetDefenseStrengthUpper() const { return _values._defenseStrengthVariation.y; }
    float GetRatingDifferenceAmplifier() const { return _values._ratingDifferenceAmplifier; }
    float GetBetterTeamAttackMultiplier() const { return _values._betterTeamAttackMultiplier; }
    float GetWorseTeamAttackMultiplier() const { return _values._worseTeamAttackMultiplier; }
    float GetOverallScoringChance() const { return _values._overallScoringChance; }
    /// One side's chance of one minute. It takes three draws from the global generator.
    bool TryScore(int attackRating, int defenseRating) const;

private:
    Values _values;
};

}  // namespace pitchmoor
