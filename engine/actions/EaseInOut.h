#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Slow at both ends.
class EaseInOut : public ActionEase {
public:
    static EaseInOut* create(ActionInterval* action, float rate);

    bool init(ActionInterval* action, float rate);
    EaseInOut* clone() const override;
    ActionInterval* reverse() const override;
    float getRate() const { return m_rate; }

protected:
    float ease(float t) const override;

private:
    float m_rate = 1;
};

} // namespace engine
