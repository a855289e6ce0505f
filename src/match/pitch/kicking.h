#pragma once

#include "engine/core/node.h"

/// The aiming that several kinds of figure share.
namespace pitchmoor {

/// How far beside its distant target a kick goes.
float DrawMiss(float spread);
/// The first of the figures that are nearest to a point; null when there is none.
const Node* FindClosestToPoint(const std::vector<Node*>& figures, Vec2 point);
/// The team-mate who is most nearly where a figure faces; null when there is none.
Node* FindPassReceiver(const Node& passer);
/// How far from the goal a shot is taken, 0 to 1. It is hit harder from further out.
float GetShotRange(Vec2 from);

/// Where a figure pokes a ball that brushes his feet: ahead, and back across himself.
Vec2 GetTurningTouchTarget(const Node& figure);
/// Pokes it there, and harder than `speed` unless it lies dead ahead.
void PlayTurningTouch(const Node& figure, float speed);

}  // namespace pitchmoor
