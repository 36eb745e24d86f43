#pragma once

#include "engine/actions/EaseWithRate.h"

namespace engine {

// Ends slowly: t to the power 1/rate.
class EaseOut : public EaseWithRate {
public:
    static EaseOut* create(ActionInterval* action, float rate);

    EaseOut* clone() const override;
    ActionInterval* reverse() const override;

protected:
    float ease(float t) const override;
};

} // namespace engine
