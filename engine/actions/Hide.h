/*
 * Declares an instant action without settings, so init cannot fail and a clone is simply a new
 * instance.
 */
#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

// Makes the target invisible.
class Hide : public ActionInstant {
public:
    static Hide* create();

    bool init() { return true; }
    Hide* clone() const override;
    ActionInstant* reverse() const override;
    void update(float t) override;
};

} // namespace engine
