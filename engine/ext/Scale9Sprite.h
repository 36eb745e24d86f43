#pragma once

#include "engine/base/Rect.h"
#include "engine/render/BlendFunc.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

class SpriteFrame;

// A picture cut in nine by its cap insets (the stretchable centre, in points of the picture,
// origin at its top-left): corners keep their size, edges stretch along one axis, the centre
// along both, to fill the preferred size. Without insets the centre is the middle third. When
// the preferred size is smaller than the corners, the corners shrink to fit.
class Scale9Sprite : public Node {
public:
    static Scale9Sprite* create();
    // nullptr (logged) when the file or frame cannot be found.
    static Scale9Sprite* create(const std::string& file);
    static Scale9Sprite* create(const std::string& file, const Rect& capInsets);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets);

    ~Scale9Sprite() override;
    bool init() override;
    bool init(SpriteFrame* frame, const Rect& capInsets);

    virtual bool setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return m_frame; }
    virtual void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const { return m_capInsets; }
    virtual void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return m_preferredSize; }
    void setContentSize(const Size& size) override;
    virtual void setBlendFunc(const BlendFunc& blend) { m_blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return m_blendFunc; }

    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;

private:
    Rect effectiveInsets() const;

    SpriteFrame* m_frame = nullptr;
    Rect m_capInsets;
    Size m_preferredSize;
    BlendFunc m_blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
};

} // namespace engine
