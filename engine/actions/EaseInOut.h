/*
 * Declares a power easing that mirrors itself around the midpoint; reverse gives null when the
 * inner action has none.
 */
#pragma once

#include "engine/actions/EaseWithRate.h"

namespace engine {

// Slow at both ends.
class EaseInOut : public EaseWithRate {
public:
    static EaseInOut* create(ActionInterval* action, float rate);

    EaseInOut* clone() const override;
    ActionInterval* reverse() const override;

protected:
    float ease(float t) const override;
};

} // namespace engine
