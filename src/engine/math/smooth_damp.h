#pragma once

#include "engine/math/vector.h"

namespace pitchmoor {

/// One step of a critically damped spring that covers most of the way in `smoothTime` and never passes its target.
/// Keep `velocity` from call to call.
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed, float deltaTime);

}  // namespace pitchmoor
