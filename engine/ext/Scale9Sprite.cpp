/*
 * Draws one sprite frame as up to nine pieces that fill the node's content size. The create
 * functions narrow down to a frame plus cap insets, and a missing file or frame ends in nullptr.
 * At draw time effectiveInsets picks the stretchable centre, spans cuts each axis into three, and
 * the pairs of spans give the source and target rectangles. A sprite made without a frame is a
 * valid node that draws nothing.
 */
#include "engine/ext/Scale9Sprite.h"

#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/TextureCache.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

namespace {

SpriteFrame* frameOfFile(const std::string& file)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    return texture ? SpriteFrame::create(texture, Rect(Point(), texture->getContentSize())) : nullptr;
}

// The three source spans and three destination spans of one axis.
void spans(float total, float first, float middle, float target, float src[4], float dst[4])
{
    // Whatever the first cap and the middle leave over is the last cap, never below zero.
    const float last = std::max(0.0f, total - first - middle);
    src[0] = 0;
    src[1] = first;
    src[2] = first + middle;
    src[3] = total;
    const float caps = first + last;
    // With total 30, first 10 and middle 10, a target of 100 gives cuts at 0, 10, 90 and 100. A
    // target of 10 is less than the caps' 20, so they shrink by half: 0, 5, 5, 10, with no middle
    // left.
    const float shrink = caps > target && caps > 0 ? target / caps : 1;
    dst[0] = 0;
    dst[1] = first * shrink;
    dst[3] = target;
    dst[2] = target - last * shrink;
}

} // namespace

Scale9Sprite* Scale9Sprite::create()
{
    return createWithInit<Scale9Sprite>();
}

Scale9Sprite* Scale9Sprite::create(const std::string& file)
{
    return create(file, Rect());
}

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& capInsets)
{
    return createWithSpriteFrame(frameOfFile(file), capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame)
{
    return createWithSpriteFrame(frame, Rect());
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets)
{
    return frame ? createWithInit<Scale9Sprite>(frame, capInsets) : nullptr;
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name)
{
    return createWithSpriteFrameName(name, Rect());
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets)
{
    return createWithSpriteFrame(SpriteFrameCache::getInstance()->spriteFrameByName(name), capInsets);
}

Scale9Sprite::~Scale9Sprite()
{
    if (m_frame) {
        m_frame->release();
    }
}

bool Scale9Sprite::init()
{
    if (!Node::init()) {
        return false;
    }
    m_anchorPoint = Point(0.5f, 0.5f);
    return true;
}

bool Scale9Sprite::init(SpriteFrame* frame, const Rect& capInsets)
{
    // The frame goes in first, since effectiveInsets measures it when the insets are empty.
    if (!init() || !setSpriteFrame(frame)) {
        return false;
    }
    setCapInsets(capInsets);
    return true;
}

bool Scale9Sprite::setSpriteFrame(SpriteFrame* frame)
{
    if (!frame) {
        return false;
    }
    assignRetained(m_frame, frame);
    // A new frame resets the size to its own, so a wanted size has to be set again afterwards.
    setPreferredSize(frame->getRect().size);
    return true;
}

void Scale9Sprite::setCapInsets(const Rect& capInsets)
{
    m_capInsets = capInsets;
}

// Keeps the preferred size and the content size equal, as setContentSize does; draw reads the
// content size.
void Scale9Sprite::setPreferredSize(const Size& size)
{
    m_preferredSize = size;
    Node::setContentSize(size);
}

void Scale9Sprite::setContentSize(const Size& size)
{
    m_preferredSize = size;
    Node::setContentSize(size);
}

Rect Scale9Sprite::effectiveInsets() const
{
    const Size& size = m_frame->getRect().size;
    // One side that is not positive is enough to drop the insets on both axes and use the middle
    // third: a 30 x 60 frame gets a centre of 10 x 20 at (10, 20).
    if (m_capInsets.size.width <= 0 || m_capInsets.size.height <= 0) {
        return Rect(size.width / 3, size.height / 3, size.width / 3, size.height / 3);
    }
    return m_capInsets;
}

void Scale9Sprite::draw(Renderer* renderer, const AffineTransform& nodeToWorld)
{
    if (!m_frame || !m_frame->getTexture()) {
        return;
    }
    const Rect& frameRect = m_frame->getRect();
    const Rect insets = effectiveInsets();
    float srcX[4];
    float dstX[4];
    float srcY[4];
    float dstY[4];
    spans(frameRect.size.width, insets.origin.x, insets.size.width, m_contentSize.width, srcX, dstX);
    spans(frameRect.size.height, insets.origin.y, insets.size.height, m_contentSize.height, srcY, dstY);
    ImageDraw draw;
    draw.texture = &m_frame->getTexture()->getImage();
    draw.rotated = m_frame->isRotated();
    draw.color = getDisplayedColor();
    draw.opacity = getDisplayedOpacity();
    draw.blend = m_blendFunc;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const float sx = srcX[col];
            const float sy = srcY[row]; // from the picture's top
            const float sw = srcX[col + 1] - sx;
            const float sh = srcY[row + 1] - sy;
            const float dw = dstX[col + 1] - dstX[col];
            const float dh = dstY[row + 1] - dstY[row];
            // Empty pieces are left out, such as the middle when the caps have shrunk to fit.
            if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) {
                continue;
            }
            // Spans run down from the top while the node's y runs up, so the y is flipped: at
            // height 100 a top row from 0 to 10 starts at y 90.
            draw.local = Rect(dstX[col], m_contentSize.height - dstY[row + 1], dw, dh);
            // In a rotated frame the picture's top lies at the right of its area and its x runs
            // along the texture's y. For a frame 30 high, a top piece 10 high starts 20 to the
            // right of the origin. Width and height stay unswapped, with draw.rotated passed
            // along.
            draw.texels = draw.rotated
                ? Rect(frameRect.origin.x + frameRect.size.height - sy - sh, frameRect.origin.y + sx, sw, sh)
                : Rect(frameRect.origin.x + sx, frameRect.origin.y + sy, sw, sh);
            renderer->drawImage(nodeToWorld, draw);
        }
    }
}

} // namespace engine
