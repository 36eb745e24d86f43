#pragma once

#include "engine/scene/Sprite.h"
#include "game/common/DataProperty.h"
#include "game/data/tables/ItemData.h"

// What the pickups and the death debris share: a sprite thrown up from a dead role that flies,
// falls and bounces on its own every engine frame, above the role's floor height.
class VZThrownSprite : public engine::Sprite {
public:
    VZThrownSprite();
    ~VZThrownSprite() override;
    // The sprite's init, then its own update every engine frame.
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

protected:
    // The picture of a sprite frame or file, when there is one.
    void showPicture(const std::string& name);
};
