#include "engine/math/smooth_damp.h"

#include <algorithm>

namespace pitchmoor {
namespace {

constexpr float kMinSmoothTime = 1e-4f;

/// Close to e^-x, in arithmetic that comes out the same on every machine.
float Decay(float x) {
    return 1 / (1 + x + x * x / 2 + x * x * x / 6);
}

}  // namespace

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    if (deltaTime <= 0) return current;
    smoothTime = std::max(smoothTime, kMinSmoothTime);
    const float stiffness = 2 / smoothTime;
    const float decay = Decay(stiffness * deltaTime);

    // A spring stretched no further than this settles at the maximum speed.
    const Vec2 stretch = ClampLength(current - target, maxSpeed * smoothTime);
    const Vec2 drift = (velocity + stiffness * stretch) * deltaTime;
    const Vec2 next = current - stretch + (stretch + drift) * decay;
    velocity = (velocity - stiffness * drift) * decay;

    if (Dot(target - current, next - target) <= 0) return next;
    velocity = Vec2(0);
    return target;
}

}  // namespace pitchmoor
