/*
 * Creates a root node as large as the window, with a centred anchor that positioning ignores.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Director.h"

namespace engine {

Scene* Scene::create()
{
    return createWithInit<Scene>();
}

bool Scene::init()
{
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Point(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

} // namespace engine
