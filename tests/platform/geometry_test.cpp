/*
 * Checks tolerant number comparison, hit tests on scaled and turned boxes, and the edge rules for
 * overlap and distance, with no state shared between tests.
 */
#include "platform/geometry.h"

#include <gtest/gtest.h>

#include <limits>

namespace ember {
namespace {

TEST(Real, TenthsAddUpToAWholeInEveryComparison) {
    Real sum;
    for (int step = 0; step < 100; ++step) sum += 0.1;
    // A hundred additions of 0.1 fall just short of 10 in binary. Without this check the
    // comparisons below could pass on an exact sum and prove nothing.
    ASSERT_NE(double(sum), 10.0);
    EXPECT_TRUE(sum == 10 && sum >= 10 && sum <= 10 && 10 == sum);
    EXPECT_FALSE(sum < 10 || sum > 10 || 10.0 > sum || sum - 10 != 0);
    EXPECT_TRUE(sum < 10.0001);

    const Real notANumber = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(notANumber == 0 || notANumber <= 0 || notANumber >= 0);
}

TEST(Shape, MirrorsScalesAndTurnsAboutItsOrigin) {
    constexpr Box bar{0, -1, 100, 1};
    const struct {
        // Scaling comes first, then the turn, then the move. In the last case the bar's point (50,
        // 0) mirrors to (-50, 0), turns by 90 degrees to (0, 50) and lands on (10, 60).
        Transform transform;
        Vec point;
        bool inside;
    } cases[] = {
        {{}, {50, 0}, true},
        {{.scale = {-1, 1}}, {50, 0}, false},
        {{.scale = {-1, 1}}, {-50, 0}, true},
        {{.scale = {0.4, 1}}, {50, 0}, false},
        {{.angle = 180}, {-50, 0}, true},
        {{.angle = 45}, {50, -50}, true},
        {{.angle = 45}, {60, -20}, false}, // within the bounds, but off the bar
        {{.position = {10, 10}, .scale = {-1, 1}, .angle = 90}, {10, 60}, true},
    };
    for (const auto& [transform, point, inside] : cases) {
        const Shape shape{bar, transform};
        const Shape probe{{-2, -2, 2, 2}, {point}};
        EXPECT_EQ(shape.contains(point), inside) << point.x << ", " << point.y;
        EXPECT_EQ(shape.overlaps(probe), inside) << point.x << ", " << point.y;
        EXPECT_EQ(probe.overlaps(shape), inside) << point.x << ", " << point.y;
    }
}

TEST(Box, TouchingIsNotOverlapping) {
    constexpr Box box{0, 0, 10, 10};
    EXPECT_FALSE(box.overlaps(box.shifted({10, 0})));
    EXPECT_TRUE(box.overlaps(box.shifted({9.99, 0})));
    EXPECT_EQ(gapBetween(box, box.shifted({10, 0})), 0);
    // The shifted box spans 13 to 23 across and -14 to -4 down, so the gaps are 3 and 4 and the
    // distance is 5.
    EXPECT_EQ(gapBetween(box, box.shifted({13, -14})), 5);
}

} // namespace
} // namespace ember
