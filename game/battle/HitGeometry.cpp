#include "game/battle/HitGeometry.h"

#include "engine/scene/Node.h"

engine::Point worldPositionOf(const engine::Node* node)
{
    if (!node) {
        return engine::Point();
    }
    const engine::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}
