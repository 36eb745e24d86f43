#pragma once

#include "engine/actions/ActionInstant.h"

// Removes its target from its parent, with clean-up, as soon as it starts.
class RemoveSelf : public engine::ActionInstant {
public:
    static RemoveSelf* create();

    RemoveSelf();
    ~RemoveSelf() override;
    bool init();

    RemoveSelf* clone() const override;
    void startWithTarget(engine::Node* target) override;
};
