#pragma once

#include "engine/actions/EaseWithRate.h"

namespace engine {

// Starts slowly: t to the power rate.
class EaseIn : public EaseWithRate {
public:
    static EaseIn* create(ActionInterval* action, float rate);

    EaseIn* clone() const override;
    ActionInterval* reverse() const override;

protected:
    float ease(float t) const override;
};

} // namespace engine
