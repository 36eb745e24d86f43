/*
 * Turns a texture, a rectangle of it or a sprite frame into the description of one image to draw.
 * The init functions meet in the initWithTexture that takes a rotation, which sets the texture and
 * then the rectangle. Rectangle, rotation, content size and offset change together in the
 * three-argument setTextureRect. describeDraw reads that state without changing it; draw hands the
 * result to the renderer, while a node such as ProgressTimer can alter it first.
 */
#include "engine/scene/Sprite.h"

#include "engine/assets/ShaderCache.h"
#include "engine/assets/ShaderProgram.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/TextureCache.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SpriteBatchNode.h"

namespace engine {

namespace {

// Two-phase creation through one of the init functions: auto-released, or nothing.
template <typename Init>
Sprite* createSprite(Init init)
{
    Sprite* sprite = new Sprite();
    if (init(sprite)) {
        sprite->autorelease();
        return sprite;
    }
    // A sprite whose init failed has not been auto-released, so it is deleted directly.
    delete sprite;
    return nullptr;
}

} // namespace

Sprite* Sprite::create()
{
    return createWithInit<Sprite>();
}

Sprite* Sprite::create(const std::string& file)
{
    return createSprite([&](Sprite* sprite) { return sprite->initWithFile(file); });
}

Sprite* Sprite::create(const std::string& file, const Rect& rect)
{
    return createSprite([&](Sprite* sprite) { return sprite->initWithFile(file, rect); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture)
{
    return createSprite([&](Sprite* sprite) { return sprite->initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect)
{
    return createSprite([&](Sprite* sprite) { return sprite->initWithTexture(texture, rect); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame)
{
    return createSprite([&](Sprite* sprite) { return sprite->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name)
{
    return createSprite([&](Sprite* sprite) { return sprite->initWithSpriteFrameName(name); });
}

Sprite::Sprite()
{
    m_anchorPoint = Point(0.5f, 0.5f);
}

Sprite::~Sprite()
{
    if (m_texture) {
        m_texture->release();
    }
    if (m_shaderProgram) {
        m_shaderProgram->release();
    }
}

bool Sprite::init()
{
    // This overload accepts a null texture, so an empty sprite is created successfully;
    // describeDraw reports nothing to draw until it has a texture and a rectangle.
    return initWithTexture(nullptr, Rect());
}

bool Sprite::initWithTexture(Texture2D* texture)
{
    // The rectangle is taken from the texture's size, so null has to be refused here.
    if (!texture) {
        return false;
    }
    return initWithTexture(texture, Rect(Point(), texture->getContentSize()));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect)
{
    return initWithTexture(texture, rect, false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated)
{
    if (!Node::init()) {
        return false;
    }
    m_anchorPoint = Point(0.5f, 0.5f);
    setTexture(texture);
    // Follows setTexture, which may have chosen the whole texture for an empty rectangle; the
    // requested one has the last word.
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithFile(const std::string& file)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    return texture && initWithTexture(texture);
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    return texture && initWithTexture(texture, rect);
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame)
{
    if (!frame || !initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated())) {
        return false;
    }
    // The init above used the trimmed size as content size. This call puts the frame's original
    // size and trim offset in place.
    setDisplayFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name)
{
    return initWithSpriteFrame(SpriteFrameCache::getInstance()->spriteFrameByName(name));
}

void Sprite::setTexture(Texture2D* texture)
{
    assignRetained(m_texture, texture);
    // A rectangle already set survives a change of texture, even when the new texture has another
    // size.
    if (texture && m_rect.size.width <= 0 && m_rect.size.height <= 0) {
        setTextureRect(Rect(Point(), texture->getContentSize()));
    }
}

void Sprite::setTextureRect(const Rect& rect)
{
    setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize)
{
    m_rect = rect;
    m_rectRotated = rotated;
    // The content size has to be set before the offset is updated, because the offset is computed
    // from it.
    setContentSize(untrimmedSize);
    updateOffsetPosition();
}

void Sprite::updateOffsetPosition()
{
    // The frame's offset is measured between centres, the result from the bottom-left corner. A 60
    // by 40 rectangle in 100 by 80 content with offset (5, -10) lands at (20 + 5, 20 - 10) = (25,
    // 10).
    m_offsetPosition = Point(
        (m_contentSize.width - m_rect.size.width) / 2 + m_unflippedOffsetFromFrame.x,
        (m_contentSize.height - m_rect.size.height) / 2 + m_unflippedOffsetFromFrame.y);
}

void Sprite::setDisplayFrame(SpriteFrame* frame)
{
    if (!frame) {
        return;
    }
    // Stored first, since the setTextureRect call below computes the position from it.
    m_unflippedOffsetFromFrame = frame->getOffset();
    if (frame->getTexture() != m_texture) {
        setTexture(frame->getTexture());
    }
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

SpriteFrame* Sprite::displayFrame() const
{
    if (!m_texture) {
        return nullptr;
    }
    // The content size goes in as the original size, the reverse of what setDisplayFrame does, so
    // showing the new frame restores the same layout.
    return SpriteFrame::create(m_texture, m_rect, m_rectRotated, m_unflippedOffsetFromFrame, m_contentSize);
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const
{
    // Trim offset and original size are not compared: frames that differ only in those count as
    // the same.
    return frame && frame->getTexture() == m_texture && frame->getRect() == m_rect &&
        frame->isRotated() == m_rectRotated;
}

void Sprite::setShaderProgram(ShaderProgram* program)
{
    assignRetained(m_shaderProgram, program);
}

void Sprite::draw(Renderer* renderer, const AffineTransform& nodeToWorld)
{
    ImageDraw draw;
    if (describeDraw(draw)) {
        renderer->drawImage(nodeToWorld, draw);
    }
}

bool Sprite::describeDraw(ImageDraw& draw) const
{
    // On false the description is left untouched, so callers must not draw it.
    if (!m_texture || m_rect.size.width <= 0 || m_rect.size.height <= 0) {
        return false;
    }
    // The description points at the texture's image, so it must be used while the texture is
    // alive.
    draw.texture = &m_texture->getImage();
    draw.opaque = m_texture->isOpaque();
    // A flipped sprite mirrors inside its content, trim offset included.
    Point origin = m_offsetPosition;
    if (m_flipX) {
        // The margin on the right becomes the margin on the left: with content 100, offset 25 and
        // width 60, the origin moves to 100 - 25 - 60 = 15.
        origin.x = m_contentSize.width - m_offsetPosition.x - m_rect.size.width;
    }
    if (m_flipY) {
        origin.y = m_contentSize.height - m_offsetPosition.y - m_rect.size.height;
    }
    draw.local = Rect(origin, m_rect.size);
    draw.texels = m_rect;
    draw.rotated = m_rectRotated;
    draw.flipX = m_flipX;
    draw.flipY = m_flipY;
    draw.color = getDisplayedColor();
    draw.opacity = getDisplayedOpacity();
    // Read at each draw, so a change to the batch's blend function reaches its sprites without
    // touching them.
    draw.blend = m_batchNode ? m_batchNode->getBlendFunc() : m_blendFunc;
    draw.effect = ShaderCache::getInstance()->effectFor(m_shaderProgram);
    return true;
}

} // namespace engine
