/*
 * Shapes a tween's progress; apart from `Shake`, the functions lead from 0 to 1.
 */
#include "engine/math/easing.h"

#include "engine/math/scalar.h"

namespace pitchmoor::Ease {

float Linear(float t) {
    return t;
}

float InQuad(float t) {
    return t * t;
}

float OutQuad(float t) {
    return 1 - InQuad(1 - t);
}

float InOutQuad(float t) {
    return t < 0.5f ? 2 * InQuad(t) : 1 - 2 * InQuad(1 - t);
}

float OutCubic(float t) {
    return 1 - InQuad(1 - t) * (1 - t);
}

float InOutSine(float t) {
    return (1 - std::cos(kPi * t)) / 2;
}

float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

float OutBack(float t) {
    // With this value the curve peaks near 1.1 at about t = 0.58.
    constexpr float kOvershoot = 1.70158f;
    const float left = t - 1;
    return 1 + left * left * ((kOvershoot + 1) * left + kOvershoot);
}

float Shake(float t) {
    // The sine of a rounded full turn is not exactly 0, so the end is set.
    return t < 1 ? std::sin(2 * kPi * t) : 0;
}

}  // namespace pitchmoor::Ease
