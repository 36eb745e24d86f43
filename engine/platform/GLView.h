#pragma once

#include "engine/base/Point.h"
#include "engine/base/Rect.h"
#include "engine/base/Size.h"

namespace engine {

enum class ResolutionPolicy {
    // The whole design area is visible with one uniform scale; the rest of the frame is bars.
    ShowAll,
};

// Stand-in of the GL view: the frame (surface) size in pixels and the design resolution the
// scene is laid out in. The design size becomes the director's window size.
class GLView {
public:
    static GLView* getInstance();

    // Until a design resolution is set, the design size follows the frame size.
    void setFrameSize(float width, float height);
    Size getFrameSize() const { return m_frameSize; }

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return m_designSize; }
    ResolutionPolicy getResolutionPolicy() const { return m_policy; }

    Size getVisibleSize() const;
    Point getVisibleOrigin() const;
    // Where the design area lies in the frame, in pixels.
    Rect getViewPortRect() const { return m_viewPort; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    float getContentScaleFactor() const { return 1.0f; }

    // A frame position in pixels with the origin at the top left, as the host reports touches,
    // to world coordinates: design units with the origin at the bottom left.
    Point convertToWorld(float x, float y) const;

private:
    GLView() = default;
    void update();

    Size m_frameSize;
    Size m_designSize;
    bool m_hasDesignSize = false;
    ResolutionPolicy m_policy = ResolutionPolicy::ShowAll;
    Rect m_viewPort;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
};

} // namespace engine
