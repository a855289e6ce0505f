#pragma once

#include <functional>

namespace pitchmoor {

/// Turns the fraction of a tween's time into the fraction of its way. A `Curve` serves as one.
using Easing = std::function<float(float)>;

namespace Ease {

float Linear(float t);
float InQuad(float t);
float OutQuad(float t);
float InOutQuad(float t);
float OutCubic(float t);
float InOutSine(float t);
/// Level at both ends, and beyond them.
float SmoothStep(float t);
/// Overshoots a little and settles.
float OutBack(float t);
/// Swings to the goal, as far to the other side, and back to the start.
float Shake(float t);

}  // namespace Ease
}  // namespace pitchmoor
