#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Base of the easings shaped by a power: keeps the rate.
class EaseWithRate : public ActionEase {
public:
    bool init(ActionInterval* action, float rate);
    float getRate() const { return m_rate; }

protected:
    float m_rate = 1;
};

} // namespace engine
