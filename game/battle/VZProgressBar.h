#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Scale9Sprite;
}

// A bar of two 9-slice images whose fill width follows a percentage (the roles' life bars).
class VZProgressBar : public engine::Layer {
public:
    static VZProgressBar* create();

    VZProgressBar();
    ~VZProgressBar() override;

    // Adds the fill, then the background, each at the z order it already has.
    void setProgressAndWidth(engine::Scale9Sprite* fill, engine::Scale9Sprite* background, float width);
    // Not clamped: callers pass 0 to 100.
    void setPercentage(float percent);
    float getPercentage() const { return m_percent; }

private:
    engine::Scale9Sprite* m_fill = nullptr;
    engine::Scale9Sprite* m_background = nullptr;
    float m_width = 0;
    float m_percent = 0;
};
