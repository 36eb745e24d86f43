/*
 * Instant action without settings of its own, so init has nothing to store or reject.
 */
#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

// Makes the target visible.
class Show : public ActionInstant {
public:
    static Show* create();

    bool init() { return true; }
    Show* clone() const override;
    ActionInstant* reverse() const override;
    void update(float t) override;
};

} // namespace engine
