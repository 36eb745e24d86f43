#pragma once

#include "engine/base/Point.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"

namespace engine {

class Texture2D;

// A picture inside a texture: its rectangle in texels (origin at the texture's top-left, size
// as displayed; a rotated frame is stored turned 90 degrees clockwise), and, for a trimmed
// frame, the untrimmed size and the offset of the trimmed centre from the untrimmed centre
// (points, y up).
class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(Texture2D* texture, const Rect& rect);
    static SpriteFrame* create(Texture2D* texture, const Rect& rect, bool rotated, const Point& offset,
        const Size& originalSize);

    ~SpriteFrame() override;
    bool init(Texture2D* texture, const Rect& rect, bool rotated, const Point& offset,
        const Size& originalSize);

    Texture2D* getTexture() const { return m_texture; }
    const Rect& getRect() const { return m_rect; }
    bool isRotated() const { return m_rotated; }
    const Point& getOffset() const { return m_offset; }
    const Size& getOriginalSize() const { return m_originalSize; }

private:
    Texture2D* m_texture = nullptr;
    Rect m_rect;
    bool m_rotated = false;
    Point m_offset;
    Size m_originalSize;
};

} // namespace engine
