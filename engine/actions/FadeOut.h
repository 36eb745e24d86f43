#pragma once

#include "engine/actions/FadeTo.h"

namespace engine {

// Fades from the current opacity to fully transparent.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);

    bool init(float duration);
    FadeOut* clone() const override;
    ActionInterval* reverse() const override;
};

} // namespace engine
