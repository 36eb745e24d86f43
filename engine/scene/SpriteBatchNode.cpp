/*
 * Maintains the link from each directly added sprite back to this batch, from which the sprite
 * takes its blend function when drawn. The shorter addChild overloads fill in order and tag and
 * end in the three-argument one, which sets the link. Both removal functions clear it before the
 * base class lets the child go.
 */
#include "engine/scene/SpriteBatchNode.h"

#include "engine/assets/Texture2D.h"
#include "engine/assets/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace engine {

SpriteBatchNode* SpriteBatchNode::create(const std::string& file, unsigned int capacity)
{
    return createWithTexture(TextureCache::getInstance()->addImage(file), capacity);
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, unsigned int capacity)
{
    return createWithInit<SpriteBatchNode>(texture, capacity);
}

SpriteBatchNode::~SpriteBatchNode()
{
    if (m_texture) {
        m_texture->release();
    }
}

bool SpriteBatchNode::init(Texture2D* texture, unsigned int capacity)
{
    // A failed image load arrives here as a null texture and makes init fail.
    if (!texture || !Node::init()) {
        return false;
    }
    setTexture(texture);
    m_capacity = capacity;
    return true;
}

void SpriteBatchNode::setTexture(Texture2D* texture)
{
    assignRetained(m_texture, texture);
}

void SpriteBatchNode::addChild(Node* child)
{
    addChild(child, child ? child->getZOrder() : 0, child ? child->getTag() : kInvalidTag);
}

void SpriteBatchNode::addChild(Node* child, int zOrder)
{
    addChild(child, zOrder, child ? child->getTag() : kInvalidTag);
}

void SpriteBatchNode::addChild(Node* child, int zOrder, int tag)
{
    // Must be read before Node::addChild, which gives the child a parent. A child that already has
    // one keeps the batch link it had.
    const bool adopted = child && !child->getParent();
    Node::addChild(child, zOrder, tag);
    if (Sprite* sprite = dynamic_cast<Sprite*>(child); adopted && sprite) {
        sprite->setBatchNode(this);
    }
}

void SpriteBatchNode::removeChild(Node* child, bool cleanup)
{
    // Checked while the parent is still set, so a sprite belonging to another node keeps its link.
    if (Sprite* sprite = dynamic_cast<Sprite*>(child); sprite && sprite->getParent() == this) {
        sprite->setBatchNode(nullptr);
    }
    Node::removeChild(child, cleanup);
}

void SpriteBatchNode::removeAllChildrenWithCleanup(bool cleanup)
{
    // A sprite retained elsewhere outlives its removal and would otherwise still reach for this
    // batch when drawn.
    for (Node* child : getChildren()) {
        if (Sprite* sprite = dynamic_cast<Sprite*>(child)) {
            sprite->setBatchNode(nullptr);
        }
    }
    Node::removeAllChildrenWithCleanup(cleanup);
}

} // namespace engine
