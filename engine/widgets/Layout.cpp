/*
 * Paints a panel's background and clips its subtree on request. The picture setters store their
 * value and rebuild the picture node through updateImageRenderer, while the colour setters only
 * store what draw reads later. visit wraps the base traversal in a clip rectangle, and draw lays
 * the colour down before the base drawing.
 */
#include "engine/widgets/Layout.h"

#include "engine/render/Renderer.h"

namespace engine {
namespace ui {

Layout* Layout::create()
{
    return createWithInit<Layout>();
}

Layout::Layout() = default;

Layout::~Layout() = default;

bool Layout::init()
{
    if (!Widget::init()) {
        return false;
    }
    // Comes after the base init so that this anchor is the one that stays.
    setAnchorPoint(Point(0, 0));
    return true;
}

void Layout::setBackGroundColorType(LayoutBackGroundColorType type)
{
    m_colorType = type;
}

void Layout::setBackGroundColor(const Color3B& color)
{
    m_color = color;
}

void Layout::setBackGroundColor(const Color3B& start, const Color3B& end)
{
    m_color = start;
    m_endColor = end;
}

void Layout::setBackGroundColorOpacity(int opacity)
{
    m_colorOpacity = opacity;
}

void Layout::setBackGroundImage(const std::string& name, TextureResType type)
{
    m_imageFile = name;
    m_imageType = type;
    updateImageRenderer();
}

void Layout::removeBackGroundImage()
{
    m_imageFile.clear();
    updateImageRenderer();
}

void Layout::setBackGroundImageScale9Enabled(bool enabled)
{
    m_imageScale9 = enabled;
    updateImageRenderer();
}

void Layout::setBackGroundImageCapInsets(const Rect& insets)
{
    m_capInsets = insets;
    updateImageRenderer();
}

void Layout::updateImageRenderer()
{
    if (m_imageRenderer) {
        removeRenderer(m_imageRenderer);
        m_imageRenderer = nullptr;
    }
    m_imageRenderer = createPicture(m_imageFile, m_imageType, m_imageScale9, m_capInsets);
    if (m_imageRenderer) {
        addRenderer(m_imageRenderer);
        fitPicture(m_imageRenderer, getContentSize());
    }
}

void Layout::onSizeChanged()
{
    // m_imageRenderer is null here while no picture is set, so fitPicture has to cope with that.
    fitPicture(m_imageRenderer, getContentSize());
}

void Layout::visit(Renderer* renderer, const AffineTransform& parentToWorld)
{
    if (!m_clipping || !renderer || !isVisible()) {
        Widget::visit(renderer, parentToWorld);
        return;
    }
    const Size& size = getContentSize();
    // The rect is in the panel's own space, hence the combined transform. Push and pop must stay
    // paired, or the clip would also apply to whatever is drawn after this panel.
    renderer->pushClip(parentToWorld * nodeToParentTransform(), Rect(0, 0, size.width, size.height));
    Widget::visit(renderer, parentToWorld);
    renderer->popClip();
}

void Layout::draw(Renderer* renderer, const AffineTransform& nodeToWorld)
{
    if (m_colorType != LAYOUT_COLOR_NONE && renderer) {
        const Size& size = getContentSize();
        // The widget's opacity scales that of the colour: 128 under a displayed opacity of 128
        // gives 128 * 128 / 255 = 64.
        int opacity = m_colorOpacity * getDisplayedOpacity() / 255;
        renderer->drawColor(nodeToWorld, Rect(0, 0, size.width, size.height), m_color, static_cast<uint8_t>(opacity));
    }
    Widget::draw(renderer, nodeToWorld);
}

Widget* Layout::createCloneInstance() const
{
    return Layout::create();
}

void Layout::copySpecialProperties(const Widget* model)
{
    auto* layout = dynamic_cast<const Layout*>(model);
    if (!layout) {
        return;
    }
    m_colorType = layout->m_colorType;
    m_color = layout->m_color;
    m_endColor = layout->m_endColor;
    m_colorOpacity = layout->m_colorOpacity;
    m_imageScale9 = layout->m_imageScale9;
    m_capInsets = layout->m_capInsets;
    m_clipping = layout->m_clipping;
    // Comes last because it rebuilds the picture, which needs the scale-9 flag and insets already
    // copied.
    setBackGroundImage(layout->m_imageFile, layout->m_imageType);
}

} // namespace ui
} // namespace engine
