#pragma once

#include "engine/actions/FadeTo.h"

namespace engine {

// Fades from the current opacity to fully opaque.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);

    bool init(float duration);
    FadeIn* clone() const override;
    ActionInterval* reverse() const override;
};

} // namespace engine
