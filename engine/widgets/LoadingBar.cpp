/*
 * Shows a bar by cutting its picture to a share of the width, or by narrowing a nine-part picture
 * to that share. Loading a texture or switching the nine-part mode builds a new renderer, while a
 * change of percent, direction or size only lays out the existing one through updateBar.
 */
#include "engine/widgets/LoadingBar.h"

#include "engine/ext/Scale9Sprite.h"
#include "engine/scene/Sprite.h"

#include <algorithm>

namespace engine {
namespace ui {

LoadingBar* LoadingBar::create()
{
    return createWithInit<LoadingBar>();
}

void LoadingBar::loadTexture(const std::string& name, TextureResType type)
{
    if (!name.empty()) {
        m_file = name;
        m_type = type;
        reload();
    }
}

void LoadingBar::setPercent(int percent)
{
    m_percent = std::min(100, std::max(0, percent));
    updateBar();
}

void LoadingBar::setDirection(LoadingBarType direction)
{
    m_direction = direction;
    updateBar();
}

void LoadingBar::setScale9Enabled(bool enabled)
{
    m_scale9 = enabled;
    reload();
}

void LoadingBar::reload()
{
    if (m_renderer) {
        removeRenderer(m_renderer);
    }
    m_renderer = createPicture(m_file, m_type, m_scale9, Rect());
    if (!m_renderer) {
        return;
    }
    addRenderer(m_renderer);
    // The uncut rectangle is taken here because updateBar overwrites the sprite's own one; later
    // layouts measure from this copy, so cuts don't add up.
    if (auto* sprite = dynamic_cast<Sprite*>(m_renderer)) {
        m_fullRect = sprite->getTextureRect();
    }
    if (m_ignoreSize || getContentSize().width <= 0 || getContentSize().height <= 0) {
        setSize(pictureSize(m_renderer));
    }
    updateBar();
}

void LoadingBar::onSizeChanged()
{
    updateBar();
}

// The picture shows the first percent of its width from the bar's growing side.
void LoadingBar::updateBar()
{
    if (!m_renderer) {
        return;
    }
    const Size& size = getContentSize();
    float part = static_cast<float>(m_percent) / 100;
    bool right = m_direction == LoadingBarTypeRight;
    m_renderer->setAnchorPoint(Point(right ? 1.0f : 0.0f, 0.5f));
    m_renderer->setPosition(Point(right ? size.width : 0, size.height / 2));
    if (auto* nine = dynamic_cast<Scale9Sprite*>(m_renderer)) {
        nine->setPreferredSize(Size(size.width * part, size.height));
        return;
    }
    auto* sprite = static_cast<Sprite*>(m_renderer);
    // With a 200 wide texture at 25 percent, shown is 50; growing from the right, left moves 150
    // in, so the picture's right end stays visible.
    float shown = m_fullRect.size.width * part;
    float left = m_fullRect.origin.x + (right ? m_fullRect.size.width - shown : 0);
    sprite->setTextureRect(Rect(left, m_fullRect.origin.y, shown, m_fullRect.size.height));
    // The scale comes from the full rectangle, not the shown part: a bar 400 wide over a 200 wide
    // texture scales by 2, so 50 shown cover 100. An empty rectangle would divide by zero.
    if (m_fullRect.size.width > 0 && m_fullRect.size.height > 0) {
        sprite->setScaleX(size.width / m_fullRect.size.width);
        sprite->setScaleY(size.height / m_fullRect.size.height);
    }
}

Widget* LoadingBar::createCloneInstance() const
{
    return LoadingBar::create();
}

void LoadingBar::copySpecialProperties(const Widget* model)
{
    if (auto* bar = dynamic_cast<const LoadingBar*>(model)) {
        // Set before loadTexture, whose reload reads them to build and lay out the renderer.
        m_direction = bar->m_direction;
        m_scale9 = bar->m_scale9;
        m_percent = bar->m_percent;
        loadTexture(bar->m_file, bar->m_type);
    }
}

} // namespace ui
} // namespace engine
