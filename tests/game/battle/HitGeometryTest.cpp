/*
 * Checks the geometry that decides whether an attack shape meets a body. PolygonClip() is tried on
 * whole shapes, then the segment and point tests on their own, with the cases on borders and
 * corners spelled out. Much of the value lies in these edge cases, because the helpers do not
 * treat all sides alike.
 */
#include "game/battle/HitGeometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Point;

// Corners follow one another around the box, so neighbouring points form its edges. Another order
// would make a shape that crosses itself.
std::vector<Point> box(float x, float y, float w, float h)
{
    return {Point(x, y), Point(x, y + h), Point(x + w, y + h), Point(x + w, y)};
}

TEST(HitGeometry, ShapesOverlapByCrossingEdgesOrInnerCorners)
{
    struct Case {
        const char* name;
        std::vector<Point> attack;
        std::vector<Point> body;
        bool hits;
    };
    const Case cases[] = {
        {"overlapping boxes", box(0, 0, 50, 50), box(25, 25, 50, 50), true},
        {"touching along a border", box(0, 0, 50, 50), box(50, 0, 40, 50), true},
        {"a gap between them", box(0, 0, 50, 50), box(51, 0, 40, 50), false},
        {"body inside the attack", box(0, 0, 100, 100), box(40, 40, 10, 10), true},
        {"attack inside the body", box(40, 40, 10, 10), box(0, 0, 100, 100), true},
        {"apart vertically", box(0, 0, 50, 50), box(0, 60, 50, 50), false},
        {"a crossing without inner corners", box(0, 20, 100, 10), box(40, 0, 10, 100), true},
        {"a triangle over a corner", {Point(40, 40), Point(70, 40), Point(40, 70)}, box(0, 0, 50, 50), true},
        {"two points never hit", {Point(0, 0), Point(100, 100)}, box(0, 0, 50, 50), false},
    };
    // The output starts empty for each case and must hold points exactly when there is a hit. A
    // shared border counts: boxes meeting at x 50 hit, while a body starting at 51 does not.
    for (const Case& c : cases) {
        std::vector<Point> out;
        EXPECT_EQ(PolygonClip(c.attack, c.body, out), c.hits) << c.name;
        EXPECT_EQ(!out.empty(), c.hits) << c.name;
    }
}

TEST(HitGeometry, SegmentsCrossAsTheSideRulesSay)
{
    struct Case {
        const char* name;
        Point a1, a2, b1, b2;
        bool boxes;
        bool crosses;
    };
    // The two answers are needed together. For the collinear segments 0 to 10 and 20 to 30 the
    // side test says they cross, because no end lies off the line, and only the bounding boxes
    // show the gap.
    const Case cases[] = {
        {"an X", Point(0, 0), Point(10, 10), Point(0, 10), Point(10, 0), true, true},
        {"parallel apart", Point(0, 0), Point(10, 0), Point(0, 5), Point(10, 5), false, false},
        {"collinear overlapping", Point(0, 0), Point(10, 0), Point(5, 0), Point(15, 0), true, true},
        {"collinear apart", Point(0, 0), Point(10, 0), Point(20, 0), Point(30, 0), false, true},
        // An end lying on the other line: the side rule is not symmetric, the end met from below
        // is no crossing, from above it is.
        {"an end on the line, met from below", Point(0, 0), Point(10, 0), Point(5, -5), Point(5, 0), true, false},
        {"an end on the line, met from above", Point(0, 0), Point(10, 0), Point(5, 0), Point(5, 5), true, true},
        {"short of the line", Point(0, 0), Point(10, 0), Point(5, 1), Point(5, 5), false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsRectCross(c.a1, c.a2, c.b1, c.b2), c.boxes) << c.name;
        EXPECT_EQ(IsLineSegmentCross(c.a1, c.a2, c.b1, c.b2), c.crosses) << c.name;
    }
    long x = 0;
    long y = 0;
    ASSERT_TRUE(GetCrossCCPoint(Point(0, 0), Point(10, 10), Point(0, 10), Point(10, 0), x, y));
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 5);
    // The apart collinear pair gives no crossing point, although the side test alone accepts it.
    EXPECT_FALSE(GetCrossCCPoint(Point(0, 0), Point(10, 0), Point(20, 0), Point(30, 0), x, y));
}

TEST(HitGeometry, PointsInsideByTheEvenOddRule)
{
    const std::vector<Point> square = box(0, 0, 10, 10);
    // The square's borders are not treated alike: the corner (0, 0) counts as inside, while points
    // on the upper edge (5, 10) and the right edge (10, 5) count as outside.
    EXPECT_TRUE(IsPointInPolygon(square, Point(5, 5)));
    EXPECT_TRUE(IsPointInPolygon(square, Point(0, 0)));
    EXPECT_FALSE(IsPointInPolygon(square, Point(5, 10)));
    EXPECT_FALSE(IsPointInPolygon(square, Point(10, 5)));
    EXPECT_FALSE(IsPointInPolygon(square, Point(-1, 5)));
}

} // namespace
