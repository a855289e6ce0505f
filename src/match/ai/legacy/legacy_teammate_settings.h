#pragma once

#include "engine/physics/collider.h"
#include "match/ai/teammate_settings.h"

namespace pitchmoor {

/// How an older team-mate plays. Distances are in world units, times in seconds.
struct LegacyTeammateSettings : SharedTeammateSettings {
    /// His own: one made without a newer team-mate's stands still and passes harder.
    LegacyTeammateSettings() {
        _speedMultiplier = 0;
        _passSpeedMultiplier = 1.2f;
    }
    /// What the newer team-mate hands over.
    explicit LegacyTeammateSettings(const SharedTeammateSettings& shared) : SharedTeammateSettings(shared) {}

    /// The newer team-mate's colliders, handed over; without a box he is given one of his own.
    Collider* _turningCheck = nullptr;
    /// He has the ball only while it touches this zone. Without one, the first circle on his figure other than his
    /// body serves, and without that he has the ball only at the instant it hits him.
    Collider* _dribbleInfluence = nullptr;
    /// Shown while he is offside, if there is one.
    Node* _offsideMarker = nullptr;

    // Supporting
    float _timeBetweenSwitchingOffBallModes = 0;
    float _supportForwardDistance = 2.4f;
    float _wideSupportDistance = 1.6f;
    float _supportTargetRefreshDistance = 0.35f;
    float _minSupportDistanceFromPlayer = 1.2f;

    // Kicking
    float _fallbackShootChance = 0.35f;
    float _lastDefenderMargin = 0.12f;
    float _playerPassLeadTime = 0.18f;
    float _maxPlayerPassLeadDistance = 1.5f;
    float _minimumPlayerPassLeadDistance = 0.6f;
    float _playerPassReactionTime = 0.12f;

    // Dribbling
    float _dribbleIntoSpaceProbability = 0.85f;
    float _dribbleCommitTimeMin = 0.4f;
    float _dribbleCommitTimeMax = 0.85f;
    float _dribbleTargetReachDistance = 0.35f;
    float _decisionStuckDistance = 0.03f;
    float _decisionStuckTime = 0.45f;
};

}  // namespace pitchmoor
