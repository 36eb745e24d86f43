#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Skews to the given angles in degrees. Not reversible.
class SkewTo : public ActionInterval {
public:
    static SkewTo* create(float duration, float skewX, float skewY);

    bool init(float duration, float skewX, float skewY);
    SkewTo* clone() const override;
    ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float m_endX = 0;
    float m_endY = 0;
    float m_startX = 0;
    float m_startY = 0;
};

} // namespace engine
