#pragma once

#include "engine/actions/Action.h"

namespace engine {

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return m_duration; }
    void setDuration(float duration) { m_duration = duration; }

    FiniteTimeAction* clone() const override = 0;
    // The opposite action (auto-released), or nothing when there is none.
    virtual FiniteTimeAction* reverse() const;

protected:
    float m_duration = 0;
};

} // namespace engine
