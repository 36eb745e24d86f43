/*
 * Builds frames that keep their texture alive: init takes a reference and the destructor gives it
 * back.
 */
#include "engine/assets/SpriteFrame.h"

#include "engine/assets/Texture2D.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect)
{
    // An untrimmed frame: not rotated, with the rectangle's own size as the original size.
    return createWithInit<SpriteFrame>(texture, rect, false, Point(), rect.size);
}

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, bool rotated,
    const Point& offset, const Size& originalSize)
{
    return createWithInit<SpriteFrame>(texture, rect, rotated, offset, originalSize);
}

SpriteFrame::~SpriteFrame()
{
    if (m_texture) {
        m_texture->release();
    }
}

bool SpriteFrame::init(Texture2D* texture, const Rect& rect, bool rotated, const Point& offset,
    const Size& originalSize)
{
    // On a new frame m_texture then stays null, so the destructor releases nothing.
    if (!texture) {
        return false;
    }
    assignRetained(m_texture, texture);
    m_rect = rect;
    m_rotated = rotated;
    m_offset = offset;
    m_originalSize = originalSize;
    return true;
}

} // namespace engine
