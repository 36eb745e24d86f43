#pragma once

#include "engine/actions/ActionInterval.h"

#include <cstdint>

namespace engine {

// Fades from the current opacity to fully transparent.
class FadeOut : public ActionInterval {
public:
    static FadeOut* create(float duration);

    bool init(float duration);
    FadeOut* clone() const override;
    ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    uint8_t m_start = 0;
};

} // namespace engine
