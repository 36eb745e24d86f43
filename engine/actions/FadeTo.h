#pragma once

#include "engine/actions/ActionInterval.h"
#include <cstdint>

namespace engine {

// Changes the opacity to a value. Not reversible.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);

    bool init(float duration, uint8_t opacity);
    FadeTo* clone() const override;
    ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    uint8_t m_end = 0;
    uint8_t m_start = 0;
};

} // namespace engine
