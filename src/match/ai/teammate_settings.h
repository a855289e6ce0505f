/*
 * Holds the numbers that tune how a team-mate moves, judges space and kicks, with defaults that
 * can be used at compile time. TeammateSettings adds its own to a shared base, and
 * kDefaultTeammateSettings also supplies the starting values of several fields in
 * TeammateDecisionContext. Changing a default here therefore changes the context's defaults too.
 */
#pragma once

namespace pitchmoor {

// Two independent wishes, width and distance from opponents, in one value. Ask through the two
// functions below, since a comparison with StayWide alone would miss the combined one.
enum class SupportPreference { Balanced, StayWide, StayAwayFromOpponents, StayWideAndAwayFromOpponents };

constexpr bool PrefersWidth(SupportPreference preference) {
    return preference == SupportPreference::StayWide || preference == SupportPreference::StayWideAndAwayFromOpponents;
}
constexpr bool AvoidsOpponents(SupportPreference preference) {
    return preference == SupportPreference::StayAwayFromOpponents ||
           preference == SupportPreference::StayWideAndAwayFromOpponents;
}

/// What both generations of team-mate go by. Distances are in world units, times in seconds.
struct SharedTeammateSettings {
    SupportPreference _supportPreference = SupportPreference::Balanced;
    float _speedMultiplier = 1;

    // Dribbling
    float _dribbleDistance = 1.05f;
    float _dribbleFollowSpeed = 14;
    float _dribbleStopDistance = 0.08f;
    float _dribbleTargetDistance = 2.25f;
    int _maxConsecutiveDribbles = 2;

    // Judging space
    float _laneBlockRadius = 0.85f;
    float _passLaneBlockRadius = 0.8f;
    float _goalLaneBlockRadius = 0.7f;
    // A unit for the space scores, not a limit. At 1.35 an opponent stops lowering a lane's score
    // at 1.8 times this, 2.43, and a point's at 2.25 times, about 3.04.
    float _opponentAvoidanceDistance = 1.35f;
    float _minimumSpaceFromOpponent = 0.85f;

    // Kicking
    float _shootDistance = 5.25f;
    float _immediateShotDistance = 4.15f;
    float _oneOnOneShotDistance = 7.5f;
    float _shotSpeedMultiplier = 1.35f;
    float _passSpeedMultiplier = 0.75f;
};

/// How a team-mate plays.
struct TeammateSettings : SharedTeammateSettings {
    // Moving
    float _boundsMargin = 0.45f;
    float _targetReachedDistance = 0.25f;
    float _escapeSpeedBoostMultiplier = 1.4f;
    float _escapeSpeedBoostDuration = 0.7f;

    // Runs off the ball
    float _offBallSpeedMultiplier = 1.45f;
    float _wideRunSpeedMultiplier = 1.65f;
    float _runInBehindSpeedMultiplier = 1.75f;
    float _comeShortSpeedMultiplier = 1.55f;
    float _offBallDecisionInterval = 0.35f;
    // How long he keeps running while no pass has been released. The time after a pass replaces
    // what is left of this, so with the defaults a run lasts 3.8 s at the very most.
    float _inBehindRunDuration = 2.4f;
    float _inBehindRunAfterPassDuration = 1.4f;
    // A loose ball slower than this does not count as a released pass.
    float _minimumPassVelocityToCommitRun = 2.5f;

    // Ball control
    float _controlDistance = 0.72f;
    float _controlGraceTime = 0.12f;
    float _possessionMovementSmoothTime = 0.18f;
    float _possessionTurnSpeed = 7;
    float _colliderRecoveryTime = 0.22f;

    // Receiving a pass
    float _incomingPassMinimumSpeed = 2;
    // Measured from him to the ball's predicted path, not to the ball.
    float _incomingPassDetectionRadius = 2.25f;
    // Also the limit beyond which a rival for the pass is left out of the comparison.
    float _incomingPassMaximumTime = 1.6f;
    float _incomingPassInterceptLookAhead = 0.4f;
    // Counted from the last moment the pass still qualified, not from the first.
    float _incomingPassChaseDuration = 1.25f;
    float _incomingPassSpeedMultiplier = 1.65f;
    float _receptionControlDistance = 0.95f;

    // Deciding
    float _decisionInterval = 0.32f;
    float _firstTouchDecisionDelay = 0.18f;
    float _minimumDribbleCommitTime = 0.45f;
    float _maximumDribbleCommitTime = 0.9f;
    float _decisionStickiness = 0.08f;
    float _minimumPossessionBeforeReturnPass = 0.75f;
    float _emergencyPressureDistance = 0.62f;
    float _panicSpaceThreshold = 0.38f;
    float _panicOpponentDistance = 1.15f;
};

/// As a team-mate plays when the scene leaves him as he is.
inline constexpr TeammateSettings kDefaultTeammateSettings{};

}  // namespace pitchmoor
