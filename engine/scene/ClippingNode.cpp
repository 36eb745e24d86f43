/*
 * Wraps the normal node visit in a clip pushed on the renderer and popped afterwards, so
 * everything the visit draws falls inside the region.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create()
{
    return createWithInit<ClippingNode>();
}

ClippingNode* ClippingNode::create(const Rect& clippingRegion)
{
    return createWithInit<ClippingNode>(clippingRegion);
}

bool ClippingNode::init()
{
    return Node::init();
}

bool ClippingNode::init(const Rect& clippingRegion)
{
    if (!Node::init()) {
        return false;
    }
    setClippingRegion(clippingRegion);
    return true;
}

void ClippingNode::setClippingRegion(const Rect& region)
{
    m_region = region;
    m_hasRegion = true;
}

// Without a set region the content size is read at each call, so later resizes are followed. An
// empty region that was set still counts as one.
Rect ClippingNode::getClippingRegion() const
{
    return m_hasRegion ? m_region : Rect(Point(), m_contentSize);
}

void ClippingNode::visit(Renderer* renderer, const AffineTransform& parentToWorld)
{
    if (!m_visible) {
        return;
    }
    if (!m_clippingEnabled || !renderer) {
        Node::visit(renderer, parentToWorld);
        return;
    }
    // Both early exits come before this push, so it is matched by the pop below.
    renderer->pushClip(parentToWorld * nodeToParentTransform(), getClippingRegion());
    Node::visit(renderer, parentToWorld);
    renderer->popClip();
}

} // namespace engine
