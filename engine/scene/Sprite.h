#pragma once

#include "engine/base/Rect.h"
#include "engine/render/BlendFunc.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

class ShaderProgram;
struct ImageDraw;
class SpriteBatchNode;
class SpriteFrame;
class Texture2D;

// A textured rectangle: a whole texture, a rectangle of it, or a sprite frame (rotated and
// trimmed frames drawn upright at their place in the untrimmed size). The content size is the
// untrimmed size. Inside a sprite batch node the batch's blend function applies.
class Sprite : public Node {
public:
    static Sprite* create();
    // nullptr (logged) when the file cannot be loaded.
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // nullptr (logged) when the cache has no such frame.
    static Sprite* createWithSpriteFrameName(const std::string& name);

    Sprite();
    ~Sprite() override;
    bool init() override;
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    virtual bool initWithFile(const std::string& file);
    virtual bool initWithFile(const std::string& file, const Rect& rect);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithSpriteFrameName(const std::string& name);

    // Retained. A sprite without a rectangle takes the whole texture.
    virtual void setTexture(Texture2D* texture);
    virtual Texture2D* getTexture() const { return m_texture; }
    virtual void setTextureRect(const Rect& rect);
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return m_rect; }
    bool isTextureRectRotated() const { return m_rectRotated; }
    // Shows the frame: its texture, rectangle, rotation and trim offset.
    virtual void setDisplayFrame(SpriteFrame* frame);
    // A new frame of what is shown now (auto-released).
    virtual SpriteFrame* displayFrame() const;
    virtual bool isFrameDisplayed(SpriteFrame* frame) const;

    virtual void setFlipX(bool flip) { m_flipX = flip; }
    virtual bool isFlipX() const { return m_flipX; }
    virtual void setFlipY(bool flip) { m_flipY = flip; }
    virtual bool isFlipY() const { return m_flipY; }

    virtual void setBlendFunc(const BlendFunc& blend) { m_blendFunc = blend; }
    virtual const BlendFunc& getBlendFunc() const { return m_blendFunc; }
    // Retained; drawn by the effect the renderer has for its name.
    virtual void setShaderProgram(ShaderProgram* program);
    virtual ShaderProgram* getShaderProgram() const { return m_shaderProgram; }

    void setBatchNode(SpriteBatchNode* batchNode) { m_batchNode = batchNode; }
    SpriteBatchNode* getBatchNode() const { return m_batchNode; }
    // Where the trimmed rectangle sits inside the untrimmed content.
    const Point& getOffsetPosition() const { return m_offsetPosition; }

    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;
    // What draw() paints; false when there is nothing to draw.
    bool describeDraw(ImageDraw& draw) const;

protected:
    void updateOffsetPosition();

    Texture2D* m_texture = nullptr;
    ShaderProgram* m_shaderProgram = nullptr;
    SpriteBatchNode* m_batchNode = nullptr;
    Rect m_rect;
    bool m_rectRotated = false;
    Point m_unflippedOffsetFromFrame;
    Point m_offsetPosition;
    bool m_flipX = false;
    bool m_flipY = false;
    BlendFunc m_blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
};

} // namespace engine
