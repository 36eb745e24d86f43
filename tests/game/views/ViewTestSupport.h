#pragma once

#include "engine/base/Point.h"
#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/scene/Node.h"

#include <ostream>

namespace engine {

inline void PrintTo(const Point& point, std::ostream* out)
{
    *out << "(" << point.x << ", " << point.y << ")";
}

inline void PrintTo(const Size& size, std::ostream* out)
{
    *out << size.width << " x " << size.height;
}

} // namespace engine

namespace viewstest {

inline engine::TouchDispatcher* touches()
{
    return engine::Director::getInstance()->getTouchDispatcher();
}

// One finger from a to b through the real dispatcher, moved in the given number of steps.
inline void drag(const engine::Point& from, const engine::Point& to, int steps = 4)
{
    touches()->touchBegan(1, from);
    for (int i = 1; i <= steps; ++i) {
        touches()->touchMoved(1, from + (to - from) * (static_cast<float>(i) / steps));
    }
    touches()->touchEnded(1, to);
}

// A cell node of the given size, centred on its position.
inline engine::Node* makeCell(float width, float height)
{
    engine::Node* node = engine::Node::create();
    node->setContentSize(engine::Size(width, height));
    node->setAnchorPoint(engine::Point(0.5f, 0.5f));
    return node;
}

// What a data source was asked for one index.
struct Request {
    int index;
    engine::Node* given;
};

} // namespace viewstest
