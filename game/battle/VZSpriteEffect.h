#pragma once

#include "engine/scene/Sprite.h"

// The plain sprite of the effects drawn under and over a role.
class VZSpriteEffect : public engine::Sprite {
public:
    static VZSpriteEffect* create();

    VZSpriteEffect();
    ~VZSpriteEffect() override;
};
