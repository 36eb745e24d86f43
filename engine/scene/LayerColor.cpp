/*
 * Fills a layer's content rectangle with a single colour. The colour passed in is split into the
 * node's colour and opacity, and draw reads the displayed values, so a parent with cascading on
 * tints and fades the fill. Without a given size the layer covers the window.
 */
#include "engine/scene/LayerColor.h"

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"

namespace engine {

LayerColor* LayerColor::create()
{
    return createWithInit<LayerColor>();
}

LayerColor* LayerColor::create(const Color4B& color)
{
    Size size = Director::getInstance()->getWinSize();
    return create(color, size.width, size.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height)
{
    LayerColor* layer = new LayerColor();
    if (layer->initWithColor(color, width, height)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool LayerColor::init()
{
    // Opacity 0 keeps the fill invisible until setOpacity raises it.
    return initWithColor(Color4B(0, 0, 0, 0));
}

bool LayerColor::initWithColor(const Color4B& color)
{
    Size size = Director::getInstance()->getWinSize();
    return initWithColor(color, size.width, size.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height)
{
    // Must come before setContentSize below, since Layer::init sets the window size and would
    // overwrite the requested one.
    if (!Layer::init()) {
        return false;
    }
    setColor(color.rgb());
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::changeWidth(float width)
{
    setContentSize(Size(width, getContentSize().height));
}

void LayerColor::changeHeight(float height)
{
    setContentSize(Size(getContentSize().width, height));
}

void LayerColor::changeWidthAndHeight(float width, float height)
{
    setContentSize(Size(width, height));
}

void LayerColor::draw(Renderer* renderer, const AffineTransform& nodeToWorld)
{
    // The rectangle starts at the node's own origin; position, scale and rotation come in through
    // nodeToWorld.
    renderer->drawColor(nodeToWorld, Rect(Point(), getContentSize()), getDisplayedColor(),
        getDisplayedOpacity());
}

} // namespace engine
