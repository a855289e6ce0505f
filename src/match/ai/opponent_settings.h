/*
 * Holds the values that tune one defender, each with a default, so that a caller may replace just
 * some of them.
 */
#pragma once

#include "engine/math/vector.h"

namespace pitchmoor {

/// How a defender plays. Distances are in world units, times in seconds.
struct OpponentSettings {
    // Moving
    float _speedMultiplier = 1;
    float _maxAcceleration = 24;
    float _turnSpeed = 12;
    float _separationRadius = 0.9f;
    float _separationStrength = 1.1f;

    // His role
    float _decisionInterval = 0.1f;
    float _slowDownRadius = 0.8f;
    float _containDistance = 1.15f;
    float _containInsideBias = 0.65f;
    // The two ends may stand in either order.
    Vec2 _containPatienceRange{0.8f, 1.8f};
    float _interceptLookAhead = 0.2f;
    float _markingDistance = 0.95f;
    float _coveringVariation = 1.35f;
    float _lastDefenderSpeedModifier = 0.9f;
    float _lastDefenderMinDistance = 2;

    // Winning the ball
    float _tackleDistance = 0.5f;
    // Has to be larger than the tackle distance, or no range is left in which a lunge is weighed
    // against the carrier's hold on the ball.
    float _tackleLungeDistance = 1.2f;
    float _ballLooseDistance = 1.05f;
    float _tackleCooldown = 0.45f;
    float _clearBallPower = 24;
    float _lungeDuration = 0.28f;
    float _lungeSpeedMultiplier = 2.1f;
    float _lungePredictionTime = 0.18f;
    float _lungeBallContactDistance = 0.55f;
    float _postLungeStunDuration = 0.38f;
    float _tackledStunBaseDuration = 0.3f;
    // Lowest and highest random extra, added to the base duration.
    Vec2 _tackledStunExtraRange{0.15f, 0.4f};

    // Compares all fields exactly, including any added later.
    bool operator==(const OpponentSettings&) const = default;
};

}  // namespace pitchmoor
