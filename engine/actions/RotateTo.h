#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Rotates to an angle the short way round. Not reversible.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);

    bool init(float duration, float degrees);
    RotateTo* clone() const override;
    ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float m_end = 0;
    float m_start = 0;
    float m_delta = 0;
};

} // namespace engine
