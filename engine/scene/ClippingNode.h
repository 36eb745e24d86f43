#pragma once

#include "engine/base/Rect.h"
#include "engine/scene/Node.h"

namespace engine {

// Draws its children only inside a rectangle of its own space (the bounding box of that
// rectangle on screen when the node is rotated). Without a rectangle it clips to its content.
class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(const Rect& clippingRegion);

    bool init() override;
    bool init(const Rect& clippingRegion);

    virtual void setClippingRegion(const Rect& region);
    virtual Rect getClippingRegion() const;
    virtual void setClippingEnabled(bool enabled) { m_clippingEnabled = enabled; }
    virtual bool isClippingEnabled() const { return m_clippingEnabled; }

    void visit(Renderer* renderer, const AffineTransform& parentToWorld) override;

private:
    Rect m_region;
    bool m_hasRegion = false;
    bool m_clippingEnabled = true;
};

} // namespace engine
