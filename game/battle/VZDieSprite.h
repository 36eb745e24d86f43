#pragma once

#include "game/battle/VZThrownSprite.h"

#include <string>

// One piece of death debris: a fragment of the dead role's picture that spins, falls, bounces,
// darkens and blinks out, then removes itself.
class VZDieSprite : public VZThrownSprite {
public:
    static VZDieSprite* create();

    VZDieSprite();
    ~VZDieSprite() override;

    void initWith(const std::string& spriteFrameName);
    void update(float dt) override;

private:
    void bounce();
    void blink();
};
