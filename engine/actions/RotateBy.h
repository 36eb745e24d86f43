/*
 * Interval action that holds a relative angle and the rotation it is added to.
 */
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Rotates clockwise by the given degrees.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);

    bool init(float duration, float degrees);
    RotateBy* clone() const override;
    RotateBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float m_degrees = 0;
    // Rotation read from the target in startWithTarget; each run overwrites it.
    float m_start = 0;
};

} // namespace engine
