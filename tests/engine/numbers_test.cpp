/*
 * Checks rounding, seeded random draws and curve interpolation at the values where they could
 * easily go wrong.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/math/curve.h"

namespace pitchmoor {
namespace {

TEST(NumbersTest, RoundsHalfToEvenAndSaturates) {
    const std::pair<double, int> cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {2.51, 3}, {1e30, INT32_MAX}, {NAN, 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundHalfEven(value), rounded) << value;
}

TEST(NumbersTest, RandomRangesRepeatBySeedAndCanBeScripted) {
    RandomGenerator one(7), other(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int draw = one.Range(-2, 3);
        ASSERT_EQ(draw, other.Range(-2, 3));
        seen.insert(draw);
    }
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1, 2}));

    // Scripted fractions are used up in order. A 1 still gives 9, since the upper bound of a
    // whole-number range is excluded, and 0.25 of 8 gives 2.
    one.Script({1, 0, 0.25f});
    EXPECT_EQ(one.Range(0, 10), 9);
    EXPECT_EQ(one.Range(0, 10), 0);
    EXPECT_EQ(one.Range(0.0f, 8.0f), 2);
}

TEST(NumbersTest, ACurvePassesThroughItsPointsWithoutOvershooting) {
    const Curve curve{{0, 0}, {1, 1}, {2, 100}, {10, 100}};
    EXPECT_EQ(curve(-1), 0);
    EXPECT_EQ(curve(1), 1);
    EXPECT_EQ(curve(11), 100);
    // The steep rise to 100 followed by a flat stretch would tempt a smooth curve above 100 and
    // back down.
    for (float x = 0; x < 10; x += 0.05f) EXPECT_LE(curve(x), curve(x + 0.05f)) << x;
}

}  // namespace
}  // namespace pitchmoor
