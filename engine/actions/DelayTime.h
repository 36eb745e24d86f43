/*
 * Declares an interval with no effect of its own, whose clone and reverse both come back as the
 * same type.
 */
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Waits; useful inside sequences.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);

    bool init(float duration);
    DelayTime* clone() const override;
    DelayTime* reverse() const override;
    void update(float t) override;
};

} // namespace engine
