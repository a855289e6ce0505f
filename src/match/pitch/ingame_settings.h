#pragma once

#include "engine/core/component.h"
#include "engine/core/singleton.h"
#include "engine/math/vector.h"

namespace pitchmoor {

class Club;
class PlayerStats;

/// Turns attributes of 0 to 99 into speeds, powers and spreads on the pitch, by the ranges in `tuning/pitch.json`.
class IngameSettings : public Component, public Singleton<IngameSettings> {
public:
    explicit IngameSettings(Node& node);

    float GetSpeed(int rating) const { return At(_speedRange, rating); }
    /// The speed at which a touch sends the ball ahead.
    float GetDribblingAccuracy(int rating) const { return At(_dribblingRange, rating); }
    /// The two accuracies are spreads: less is better.
    float GetPassingAccuracy(int rating) const { return At(_passingAccuracyRange, rating); }
    float GetShotAccuracy(int rating) const { return At(_shotAccuracyRange, rating); }
    float GetPassingPower(int rating) const { return At(_passingPowerRange, rating); }
    float GetShotPower(int rating) const { return At(_shotPowerRange, rating); }
    float GetCurve(int rating) const { return At(_curveRange, rating); }
    float GetGoalkeeperDivingDistance(int rating) const { return At(_goalkeeperDivingDistanceRange, rating); }
    /// Its range runs from the best keeper to the worst.
    float GetGoalkeeperDivingDelay(int rating) const {
        return At({_goalkeeperDivingDelayRange.y, _goalkeeperDivingDelayRange.x}, rating);
    }

    /// An attribute as a share of the highest.
    static float Skill(int rating) { return Clamp01(static_cast<float>(rating) / 99); }

    template <class Archive>
    void Fields(Archive& field) {
        field("_speedRange", _speedRange);
        field("_passingPowerRange", _passingPowerRange);
        field("_passingAccuracyRange", _passingAccuracyRange);
        field("_shotPowerRange", _shotPowerRange);
        field("_shotAccuracyRange", _shotAccuracyRange);
        field("_dribblingRange", _dribblingRange);
        field("_curveRange", _curveRange);
        field("_goalkeeperDivingDistanceRange", _goalkeeperDivingDistanceRange);
        field("_goalkeeperDivingDelayRange", _goalkeeperDivingDelayRange);
    }

private:
    static float At(Vec2 range, int rating) { return Lerp(range.x, range.y, Skill(rating)); }

    Vec2 _speedRange{0, 0};
    Vec2 _passingPowerRange{0, 0};
    Vec2 _passingAccuracyRange{0, 0};
    Vec2 _shotPowerRange{0, 0};
    Vec2 _shotAccuracyRange{0, 0};
    Vec2 _dribblingRange{0, 0};
    Vec2 _curveRange{0, 0};
    Vec2 _goalkeeperDivingDistanceRange{0, 0};
    Vec2 _goalkeeperDivingDelayRange{0, 0};
};

/// The attributes of a figure that the computer plays.
class IngameStats : public Component {
public:
    int Speed = 50;
    int ShotAccuracy = 50;
    int ShotPower = 50;
    int PassingAccuracy = 50;
    int PassingPower = 50;
    int Dribbling = 50;

    using Component::Component;

    void SetStats(const PlayerStats& stats);
    /// All six take the club's rating.
    void SetStats(const Club& club);
};

}  // namespace pitchmoor
