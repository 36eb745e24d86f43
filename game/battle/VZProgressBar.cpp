/*
 * Shows a percentage by stretching the fill image over a background. setProgressAndWidth has to
 * come first, since it supplies the fill and the full width that setPercentage scales; a
 * percentage set earlier is stored but not drawn.
 */
#include "game/battle/VZProgressBar.h"

#include "engine/ext/Scale9Sprite.h"
#include "game/common/VZLeakUtils.h"

VZProgressBar* VZProgressBar::create()
{
    return engine::createWithInit<VZProgressBar>();
}

VZProgressBar::VZProgressBar()
{
    VZLeakUtils::share()->addClass("VZProgressBar");
}

VZProgressBar::~VZProgressBar()
{
    VZLeakUtils::share()->removeClass("VZProgressBar");
}

void VZProgressBar::setProgressAndWidth(engine::Scale9Sprite* fill, engine::Scale9Sprite* background, float width)
{
    m_width = width;
    m_fill = fill;
    m_background = background;
    if (fill) {
        addChild(fill, fill->getZOrder());
    }
    if (background) {
        addChild(background, background->getZOrder());
    }
}

void VZProgressBar::setPercentage(float percent)
{
    m_percent = percent;
    if (m_fill) {
        // With a full width of 200, 25 percent gives a fill 50 wide; the height is kept.
        m_fill->setPreferredSize(engine::Size(percent * m_width / 100, m_fill->getPreferredSize().height));
    }
}
