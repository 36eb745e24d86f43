/*
 * Interval action that holds a factor for each axis and the scale they apply to.
 */
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Multiplies the scale by the given factors.
class ScaleBy : public ActionInterval {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);

    bool init(float duration, float scaleX, float scaleY);
    ScaleBy* clone() const override;
    ScaleBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float m_byX = 1;
    float m_byY = 1;
    // Scale read from the target in startWithTarget, so a second run multiplies whatever scale the
    // first one left.
    float m_startX = 1;
    float m_startY = 1;
};

} // namespace engine
