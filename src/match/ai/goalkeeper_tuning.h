#pragma once

#include "match/pitch/pitch_plan.h"

/// Distances are in world units, speeds in units a second, times in seconds.
namespace pitchmoor::Keeper {

// Where he stands
constexpr float kLineY = Pitch::kGoalLine - 0.5f;
/// He follows the ball across no further than this, and so keeps the far corner covered against a shot from out wide.
constexpr float kLineTrackingReach = Pitch::kPostX - 3;
constexpr float kDiveReach = Pitch::kPostX - 0.35f;
constexpr float kPenaltyDiveReach = Pitch::kPostX - 0.4f;
constexpr float kBallBehindMargin = 0.35f;
constexpr float kArrivalDistance = 0.05f;

// Coming for the ball
constexpr float kGrabDistance = 0.6f;
constexpr float kRushOutTriggerDistance = 3.25f;
constexpr float kMaxRushOutDistance = 2.35f;
constexpr float kAttackerControlDistance = 0.95f;
constexpr float kGoalMouthClaimDepth = 1.75f;
constexpr float kGoalMouthClaimBackPadding = 0.2f;
constexpr float kGoalMouthClaimHorizontalPadding = 1.1f;

// Reading a shot
constexpr float kDiveCommitVelocity = 4.5f;
constexpr float kDiveCommitAlignment = 0.45f;
constexpr float kShotDetectionVelocity = 7;
constexpr float kShotDetectionAlignment = 0.65f;
/// A ball that reaches him slower is held. A penalty, placed rather than blasted, always does.
constexpr float kCatchableShotSpeed = 11;
constexpr float kFullStretchDiveShotSpeed = 15;

// Times his walking speed, for the worst keeper and the best
constexpr Vec2 kLineTracking{1.3f, 2.3f};
constexpr Vec2 kRetreat{1.35f, 1.35f};
constexpr Vec2 kRushOut{2.4f, 5.1f};
constexpr Vec2 kLooseBallClaim{2.0f, 4.8f};
constexpr Vec2 kGoalMouthClaim{2.8f, 5.5f};
constexpr Vec2 kDive{3.1f, 6.0f};
constexpr Vec2 kFullStretchDive{3.8f, 7.25f};
constexpr Vec2 kPenaltyDive{3.5f, 7.0f};

// Catching
constexpr float kSaveRecoveryCooldown = 0.35f;
constexpr float kBallPickupDuration = 0.22f;
constexpr Vec2 kBallHoldOffset{0, -0.65f};

// Deflecting
constexpr float kDeflectionSpeedMultiplier = 0.95f;
constexpr float kMinimumDeflectionSpeed = 12;
constexpr float kDeflectionWideOffset = 1.2f;
constexpr float kDeflectionPastGoalOffset = 1.5f;
constexpr float kDeflectionBackIntoPlayDistance = 2.4f;
constexpr float kDeflectionBackIntoPlayChance = 0.35f;
/// Also how long after a parry's slide. Long enough that a rebound struck at once beats him, as it would a keeper on
/// the ground, so that whether it does never hangs on a hundredth of a second for one who is a little late.
constexpr float kDeflectionRecoveryCooldown = 0.52f;
constexpr float kStraightShotDrift = 0.05f;

// Parrying
constexpr float kDiveParryVelocityRetention = 0.82f;
/// A shot from the middle is parried wide enough of its striker that its rebound is not his every time.
constexpr float kDiveParrySideBias = 4;
constexpr float kDiveSlideDuration = 0.22f;
constexpr float kDiveSlideSpeedMultiplier = 2.15f;
constexpr float kDiveSlideDeceleration = 8;

// His hands
constexpr Vec2 kHandRest{0.72f, -0.22f};
constexpr float kHandReachTrigger = kGrabDistance * 1.75f;
constexpr float kHandReachDistance = 0.95f;
constexpr float kHandSeparation = 0.3f;
constexpr float kHandMoveSpeed = 14;

/// Up for a vector too short to have a direction.
inline Vec2 DirectionOrUp(Vec2 v) {
    return SquaredLength(v) > 1e-4f ? Normalized(v) : Vec2(0, 1);
}

}  // namespace pitchmoor::Keeper
