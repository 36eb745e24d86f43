/*
 * Gives thrown sprites their common start: motion values at zero, a gravity of 2, an update every
 * frame and the release of the item data.
 */
#include "game/battle/VZThrownSprite.h"

#include "game/common/NodeUtils.h"

VZThrownSprite::VZThrownSprite()
    : m_ItemData(nullptr), m_MapHeight(0), m_StartRotation(0), m_Gravity(2), m_SpeedX(0), m_SpeedY(0), m_SpeedAddX(0),
      m_SpeedAddY(0), m_Angle(0), m_AlphaTimes(0)
{
}

VZThrownSprite::~VZThrownSprite()
{
    if (m_ItemData) {
        m_ItemData->release();
    }
}

bool VZThrownSprite::init()
{
    if (!engine::Sprite::init()) {
        return false;
    }
    scheduleUpdate();
    return true;
}

void VZThrownSprite::showPicture(const std::string& name)
{
    // When no sprite comes back for the name, the frame already shown stays.
    if (engine::Sprite* picture = createSpriteByFileName(name)) {
        setDisplayFrame(picture->displayFrame());
    }
}
