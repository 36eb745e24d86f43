/*
 * Checks rectangle and affine transform arithmetic against results worked out by hand. Plain
 * values go in and come out with no shared state; rotations are compared with a tolerance because
 * they bring in rounding.
 */
#include "engine/base/AffineTransform.h"
#include "engine/base/Rect.h"

#include <gtest/gtest.h>

namespace {

using engine::Point;
using engine::Rect;

TEST(Geometry, RectContainment)
{
    const Rect rect(10, 20, 30, 40);
    // Edges count as inside. The rectangle spans x 10 to 40 and y 20 to 60, so the corner (40, 60)
    // is in and y = 60.1 is out.
    const std::pair<Point, bool> cases[] = {{Point(10, 20), true}, {Point(40, 60), true}, {Point(25, 40), true},
        {Point(9.9f, 30), false}, {Point(25, 60.1f), false}};
    for (const auto& c : cases) {
        EXPECT_EQ(rect.containsPoint(c.first), c.second) << c.first.x << "," << c.first.y;
    }
}

TEST(Geometry, RectIntersectionAndUnion)
{
    const Rect rect(0, 0, 10, 10);
    EXPECT_TRUE(rect.intersectsRect(Rect(5, 5, 10, 10)));
    // Sharing the edge x = 10 is enough to intersect, while a start at 11 is not.
    EXPECT_TRUE(rect.intersectsRect(Rect(10, 0, 5, 5)));
    EXPECT_FALSE(rect.intersectsRect(Rect(11, 0, 5, 5)));
    EXPECT_FALSE(rect.intersectsRect(Rect(0, -6, 5, 5)));
    EXPECT_EQ(rect.intersection(Rect(5, -5, 10, 10)), Rect(5, 0, 5, 5));
    EXPECT_EQ(rect.intersection(Rect(20, 20, 1, 1)), Rect());
    // The union spans x -5 to 10 and y 0 to 25, hence 15 by 25.
    EXPECT_EQ(rect.unionWithRect(Rect(-5, 5, 1, 20)), Rect(-5, 0, 15, 25));
}

TEST(Geometry, TransformsComposeAndInvert)
{
    engine::AffineTransform transform = engine::AffineTransform::translation(100, 50) *
        engine::AffineTransform::rotationClockwise(90) * engine::AffineTransform::scaling(2, 3);
    // Scale first, then a clockwise quarter turn takes +x to -y, then the move.
    EXPECT_TRUE(transform.apply(Point(1, 0)).fuzzyEquals(Point(100, 48), 1e-4f));
    // (0, 1) scales to (0, 3), turns to (3, 0) and moves to (103, 50).
    EXPECT_TRUE(transform.apply(Point(0, 1)).fuzzyEquals(Point(103, 50), 1e-4f));
    EXPECT_TRUE(transform.inverse().apply(transform.apply(Point(7, -3))).fuzzyEquals(Point(7, -3), 1e-4f));
    // The box around the turned square is as wide as its diagonal, 2 * sqrt(2).
    Rect box = engine::AffineTransform::rotationClockwise(45).applyToRect(Rect(0, 0, 2, 2));
    EXPECT_NEAR(box.size.width, 2.8284f, 1e-3);
}

} // namespace
