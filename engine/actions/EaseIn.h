#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Starts slowly: t to the power rate.
class EaseIn : public ActionEase {
public:
    static EaseIn* create(ActionInterval* action, float rate);

    bool init(ActionInterval* action, float rate);
    EaseIn* clone() const override;
    ActionInterval* reverse() const override;
    float getRate() const { return m_rate; }

protected:
    float ease(float t) const override;

private:
    float m_rate = 1;
};

} // namespace engine
