/*
 * Moves one fragment by a fixed amount per update call, whatever the elapsed time. update applies
 * spin, speed, gravity and darkening, bounce damps the motion at m_MapHeight, and blink counts the
 * steps at rest and ends in removal.
 */
#include "game/battle/VZDieSprite.h"

#include "game/common/VZLeakUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

VZDieSprite* VZDieSprite::create()
{
    return engine::createWithInit<VZDieSprite>();
}

VZDieSprite::VZDieSprite()
{
    VZLeakUtils::share()->addClass("VZDieSprite");
}

VZDieSprite::~VZDieSprite()
{
    VZLeakUtils::share()->removeClass("VZDieSprite");
}

void VZDieSprite::initWith(const std::string& spriteFrameName)
{
    showPicture(spriteFrameName);
    setRotation(static_cast<float>(lrand48() % 360));
    m_Gravity = 2;
    // The negated remainder runs from -19 to 0, so the speed lies between -9 and 10.
    m_SpeedX = static_cast<float>((-lrand48()) % 20 + 10);
    m_SpeedY = static_cast<float>(lrand48() % 30 + 10);
    m_Angle = static_cast<float>(lrand48() % 30);
}

void VZDieSprite::update(float)
{
    setRotation(getRotation() + m_Angle);
    setPositionX(getPositionX() + m_SpeedX);
    m_SpeedY -= m_Gravity;
    setPositionY(getPositionY() + m_SpeedY);
    const engine::Color3B colour = getColor();
    // The clamp keeps a dark channel from wrapping: 3 - 5 would become 254 as a byte.
    setColor(engine::Color3B(static_cast<uint8_t>(std::max(0, colour.r - 5)), static_cast<uint8_t>(std::max(0, colour.g - 5)),
        static_cast<uint8_t>(std::max(0, colour.b - 5))));
    if (getPositionY() < m_MapHeight) {
        bounce();
    }
    // Gravity still acts on the ground: a vertical speed of 0 goes to -2 and bounces to 1, then to
    // -1 and 0.5, cut to 0, so this holds on every second step.
    if (m_SpeedX == 0 && m_SpeedY == 0 && getPositionY() <= m_MapHeight) {
        blink();
    }
}

void VZDieSprite::bounce()
{
    m_Angle *= -0.3f;
    m_SpeedX *= 0.3f;
    setPositionY(m_MapHeight);
    m_SpeedY = -m_SpeedY * 0.5f;
    if (std::fabs(m_SpeedX) < 0.5f) {
        m_SpeedX = 0;
    }
    if (std::fabs(m_SpeedY) < 1) {
        m_SpeedY = 0;
    }
}

// From the 11th step at rest the opacity falls, its 8-bit value wrapping, until it reads 0.
void VZDieSprite::blink()
{
    m_AlphaTimes += 1;
    if (m_AlphaTimes <= 10) {
        return;
    }
    const int left = static_cast<int>(getOpacity()) - static_cast<int>(m_AlphaTimes - 10);
    setOpacity(left > 0 ? static_cast<uint8_t>(left * 255 / 100) : 0);
    // The removal may destroy the sprite, so update calls blink last.
    if (getOpacity() == 0) {
        removeFromParentAndCleanup(true);
    }
}
