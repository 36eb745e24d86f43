/*
 * Gives a touch-capable layer a visible background: colour and size are set at creation or later,
 * and draw() paints them during the scene visit.
 */
#pragma once

#include "engine/base/Color4B.h"
#include "engine/scene/Layer.h"

namespace engine {

// A layer filled with one colour (its colour and opacity).
class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override;
    virtual bool initWithColor(const Color4B& color);
    virtual bool initWithColor(const Color4B& color, float width, float height);

    void changeWidth(float width);
    void changeHeight(float height);
    void changeWidthAndHeight(float width, float height);

    // Node::visit gets here after the children with z below 0 and before the rest, so the fill
    // lies over the former and under the latter.
    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;
};

} // namespace engine
