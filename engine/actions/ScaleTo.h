/*
 * Interval action that holds an absolute goal for each axis and the scale it sets out from.
 */
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Scales to the given factors. Not reversible.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);

    bool init(float duration, float scaleX, float scaleY);
    ScaleTo* clone() const override;
    ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float m_endX = 1;
    float m_endY = 1;
    // Overwritten by startWithTarget, so a clone needs only the goal and the duration.
    float m_startX = 1;
    float m_startY = 1;
};

} // namespace engine
