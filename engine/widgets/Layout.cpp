#include "engine/widgets/Layout.h"

#include "engine/base/Color4B.h"
#include "engine/scene/LayerColor.h"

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
    setAnchorPoint(Point(0, 0));
    return true;
}

void Layout::setBackGroundColorType(LayoutBackGroundColorType type)
{
    m_colorType = type;
    updateColorRenderer();
}

void Layout::setBackGroundColor(const Color3B& color)
{
    m_color = color;
    updateColorRenderer();
}

void Layout::setBackGroundColor(const Color3B& start, const Color3B& end)
{
    m_color = start;
    m_endColor = end;
    updateColorRenderer();
}

void Layout::setBackGroundColorOpacity(int opacity)
{
    m_colorOpacity = opacity;
    updateColorRenderer();
}

// A gradient is drawn in its start colour: the renderer has no gradient fill.
void Layout::updateColorRenderer()
{
    if (m_colorType == LAYOUT_COLOR_NONE) {
        if (m_colorRenderer) {
            removeRenderer(m_colorRenderer);
            m_colorRenderer = nullptr;
        }
        return;
    }
    if (!m_colorRenderer) {
        m_colorRenderer = LayerColor::create();
        addRenderer(m_colorRenderer, 0);
    }
    m_colorRenderer->setColor(m_color);
    m_colorRenderer->setOpacity(static_cast<uint8_t>(m_colorOpacity));
    m_colorRenderer->changeWidthAndHeight(getContentSize().width, getContentSize().height);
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
}

void Layout::onSizeChanged()
{
    updateColorRenderer();
    updateImageRenderer();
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
    updateColorRenderer();
    setBackGroundImage(layout->m_imageFile, layout->m_imageType);
}

} // namespace ui
} // namespace engine
