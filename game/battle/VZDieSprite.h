#pragma once

#include "engine/scene/Sprite.h"
#include "game/common/DataProperty.h"

#include <string>

class ItemData;

// One piece of death debris: a fragment of the dead role's picture that spins, falls, bounces,
// darkens and blinks out, then removes itself.
class VZDieSprite : public engine::Sprite {
public:
    static VZDieSprite* create();

    VZDieSprite();
    ~VZDieSprite() override;
    bool init() override;

    QV_PROPERTY_RETAIN(ItemData, ItemData)
    QV_PROPERTY(float, MapHeight)
    QV_PROPERTY(float, StartRotation)
    QV_PROPERTY(float, Gravity)
    QV_PROPERTY(float, SpeedX)
    QV_PROPERTY(float, SpeedY)
    QV_PROPERTY(float, SpeedAddX)
    QV_PROPERTY(float, SpeedAddY)
    QV_PROPERTY(float, Angle)
    QV_PROPERTY(float, AlphaTimes)

public:
    void initWith(const std::string& spriteFrameName);
    void update(float dt) override;

private:
    void bounce();
    void blink();
};
