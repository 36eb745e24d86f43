/*
 * Fits the design area into the frame and converts touch positions back. Both size setters end in
 * update(), which derives the scale and the centred viewport and passes the design size to the
 * director. convertToWorld relies on those derived values, so a change to either size must go
 * through update().
 */
#include "engine/platform/GLView.h"

#include "engine/core/Director.h"

#include <algorithm>

namespace engine {

GLView* GLView::getInstance()
{
    static GLView view;
    return &view;
}

void GLView::setFrameSize(float width, float height)
{
    m_frameSize = Size(width, height);
    if (!m_hasDesignSize) {
        m_designSize = m_frameSize;
    }
    update();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy)
{
    if (width <= 0 || height <= 0) {
        return;
    }
    m_designSize = Size(width, height);
    m_hasDesignSize = true;
    m_policy = policy;
    update();
}

void GLView::update()
{
    if (m_designSize.width > 0 && m_designSize.height > 0 && m_frameSize.width > 0
        && m_frameSize.height > 0) {
        // The smaller ratio fits both sides: a 1920x1080 frame with a 960x640 design gives min(2,
        // 1.6875) = 1.6875, a shown area of 1620x1080 and side bars of 150.
        const float scale = std::min(m_frameSize.width / m_designSize.width,
            m_frameSize.height / m_designSize.height);
        m_scaleX = scale;
        m_scaleY = scale;
    } else {
        m_scaleX = 1.0f;
        m_scaleY = 1.0f;
    }
    const Size shown(m_designSize.width * m_scaleX, m_designSize.height * m_scaleY);
    m_viewPort = Rect((m_frameSize.width - shown.width) / 2, (m_frameSize.height - shown.height) / 2,
        shown.width, shown.height);
    Director::getInstance()->setWinSize(m_designSize);
}

Size GLView::getVisibleSize() const
{
    return m_designSize;
}

Point GLView::getVisibleOrigin() const
{
    return Point();
}

Point GLView::convertToWorld(float x, float y) const
{
    // With those numbers, frame point (150, 0) becomes (0, 640), the top left of the design.
    const float designX = (x - m_viewPort.origin.x) / m_scaleX;
    const float designY = (y - m_viewPort.origin.y) / m_scaleY;
    return Point(designX, m_designSize.height - designY);
}

} // namespace engine
