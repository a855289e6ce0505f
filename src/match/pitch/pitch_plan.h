#pragma once

#include "engine/math/vector.h"

/// The measures of the pitch, in world units about the middle of the view. The goal under attack is at the top.
namespace pitchmoor::Pitch {

constexpr Vec2 kViewSize{18, 32};
constexpr float kPixelsPerUnit = 60;

constexpr float kGoalLine = 10;
constexpr float kPostX = 4;
constexpr float kPostRadius = 0.14f;
constexpr float kNetDepth = 2;
constexpr Vec2 kGoal{0, kGoalLine};
/// The posts as a team-mate aims for them: far enough inside the real ones for the ball to go in.
constexpr Vec2 kLeftPostAim{kPostX - 0.4f, kGoalLine};
constexpr Vec2 kRightPostAim{0.4f - kPostX, kGoalLine};
constexpr Vec2 kPenaltySpot{0, 2};

/// The lowest line of play: below it the stick and the buttons cover the pitch, and a ball that gets there is lost.
constexpr float kPlayBottom = -7;
/// Clear of the stick and the buttons, with room for his name below him, and a little to the right of the middle,
/// where the defenders' places lean, so that a chance from the middle is no easier than one from a wing. A chance on a
/// wing starts at the same heights.
constexpr Vec2 kUserStart{0.5f, -5};
constexpr Vec2 kBallStart{0.5f, -3.6f};
constexpr Vec2 kKeeperStart{0, 9.5f};

constexpr float kBodyRadius = 0.48f;
/// Out to his gloves.
constexpr float kKeeperRadius = 0.72f;
constexpr float kBallRadius = 0.24f;

/// Where the user can walk: the view, up to the goal line.
constexpr Vec2 kUserLowestCorner{-8.6f, -15.6f};
constexpr Vec2 kUserHighestCorner{8.6f, kGoalLine - kBodyRadius};

constexpr const char* kBallTag = "Ball";
constexpr const char* kGoalTag = "Goal";

/// Kicks are aimed at a point this far away.
constexpr float kFar = 100;

/// For `Component::UpdateOrder`. The last to set the ball's velocity wins, and what holds where things are drawn comes
/// after all that moves them.
enum UpdateOrder : int { kUserOrder = 10, kTeammateOrder, kOpponentOrder, kKeeperOrder, kBallOrder, kDrawingOrder };

/// For sprites, back to front. The user stands above the others, so that nobody covers his number in a tackle. Names
/// lie beneath every figure, so that where they bunch up no name covers another's shirt.
enum DrawOrder : int {
    kGrass,
    kMarkings,
    kShadows,
    kNames,
    kHands,
    kBodies,
    kNumbers,
    kUserBody,
    kUserNumber,
    kBall,
    kGoalFrame,
    kPointers
};

}  // namespace pitchmoor::Pitch
