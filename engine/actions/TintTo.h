/*
 * Interval action that holds a goal colour and the colour it sets out from.
 */
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Color3B.h"

#include <cstdint>

namespace engine {

// Changes the colour to a value. Not reversible.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);

    bool init(float duration, uint8_t red, uint8_t green, uint8_t blue);
    TintTo* clone() const override;
    ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Color3B m_end;
    // Read from the target in startWithTarget; clones copy only the goal, so they take the colour
    // of their own target.
    Color3B m_start;
};

} // namespace engine
