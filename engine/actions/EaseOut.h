#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Ends slowly: t to the power 1/rate.
class EaseOut : public ActionEase {
public:
    static EaseOut* create(ActionInterval* action, float rate);

    bool init(ActionInterval* action, float rate);
    EaseOut* clone() const override;
    ActionInterval* reverse() const override;
    float getRate() const { return m_rate; }

protected:
    float ease(float t) const override;

private:
    float m_rate = 1;
};

} // namespace engine
