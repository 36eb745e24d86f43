/*
 * Checks three geometry helpers on plain values: the intersection of rectangles, the angle between
 * two points, and scaling a node to a size.
 */
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Node.h"
#include "game/app/NodeUtils.h"

#include <gtest/gtest.h>

namespace {

TEST(NodeUtils, IntersectionIsNegativeWithoutOverlap)
{
    const engine::Rect overlap = getIntersectsRect(engine::Rect(0, 0, 10, 10), engine::Rect(5, 2, 10, 4));
    EXPECT_EQ(overlap, engine::Rect(5, 2, 5, 4));
    // The overlap runs from the larger left edge, 20, to the smaller right edge, 10, so its width
    // is 10 - 20 = -10.
    const engine::Rect apart = getIntersectsRect(engine::Rect(0, 0, 10, 10), engine::Rect(20, 0, 5, 5));
    EXPECT_EQ(apart.origin.x, 20);
    EXPECT_EQ(apart.size.width, -10);
}

TEST(NodeUtils, AngleByQuadrant)
{
    const engine::Point origin(0, 0);
    EXPECT_FLOAT_EQ(getAngle(origin, engine::Point(1, 1)), 45);
    EXPECT_FLOAT_EQ(getAngle(origin, engine::Point(-1, 1)), -45);
    EXPECT_FLOAT_EQ(getAngle(origin, engine::Point(1, -1)), 135);
    EXPECT_FLOAT_EQ(getAngle(origin, engine::Point(-1, -1)), -135);
    // A target straight along either axis gives 0, so the angle alone does not tell the two apart.
    EXPECT_FLOAT_EQ(getAngle(origin, engine::Point(0, 5)), 0);
    EXPECT_FLOAT_EQ(getAngle(origin, engine::Point(5, 0)), 0);
}

TEST(NodeUtils, ScaleToSize)
{
    engine::Node* node = engine::Node::create();
    node->setContentSize(engine::Size(100, 50));
    // The ratios are 50/100 = 0.5 and 50/50 = 1. With true both axes take the smaller; with false
    // each axis keeps its own.
    setScaleWithSize(node, engine::Size(50, 50), true);
    EXPECT_FLOAT_EQ(node->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 0.5f);
    setScaleWithSize(node, engine::Size(50, 100), false);
    EXPECT_FLOAT_EQ(node->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 2.0f);
    engine::AutoreleasePool::getInstance()->clear();
}

} // namespace
