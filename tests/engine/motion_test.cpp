/*
 * Steps SmoothDamp and PerlinNoise in small increments and checks the path between samples, not
 * just where it ends.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/math/noise.h"
#include "engine/math/smooth_damp.h"

namespace pitchmoor {
namespace {

TEST(SmoothDampTest, ArrivesWithoutSpeedingOrOvershooting) {
    constexpr float kMaxSpeed = 4;
    const Vec2 target(10, 0);
    Vec2 position(0, 0);
    Vec2 velocity(0, 0);
    // At speed 4 the distance of 10 takes at least 2.5 seconds, which leaves about 1.5 of the 4 to
    // settle. The velocity is carried from call to call.
    for (int frame = 0; frame < 4 * Time::kStepsPerSecond; ++frame) {
        const Vec2 next = SmoothDamp(position, target, velocity, 0.18f, kMaxSpeed, Time::kStep);
        ASSERT_LE(Distance(position, next), kMaxSpeed * Time::kStep);
        ASSERT_LE(next.x, target.x);
        position = next;
    }
    EXPECT_NEAR(position.x, target.x, 0.01f);
}

TEST(NoiseTest, WandersSmoothlyAlongBothAxes) {
    for (const Vec2 step : {Vec2(0.01f, 0), Vec2(0, 0.01f)}) {
        float previous = PerlinNoise(0, 0);
        // The extremes start at the wrong ends so that the first sample replaces them. Noise that
        // ignored one axis would stay constant along it and fail the range check.
        float lowest = 1;
        float highest = 0;
        for (Vec2 at(0, 0); Length(at) < 30; at += step) {
            const float value = PerlinNoise(at.x, at.y);
            ASSERT_NEAR(value, previous, 0.03f);
            previous = value;
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
        EXPECT_LT(lowest, 0.3f);
        EXPECT_GT(highest, 0.7f);
    }
}

}  // namespace
}  // namespace pitchmoor
