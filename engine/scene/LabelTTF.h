#pragma once

#include "engine/base/Color3B.h"
#include "engine/base/Size.h"
#include "engine/scene/Sprite.h"
#include "engine/text/TextRenderer.h"

#include <string>

namespace engine {

// Text drawn with a font: the font name maps to the installed font, the size is in points. The
// content size is the measured text (widest line, lines x line height, grown by the outline), or
// the box dimensions when they are set (a width alone breaks lines to it). The text is rendered
// in its fill colour with an optional outline; the node colour tints the result.
class LabelTTF : public Sprite {
public:
    static LabelTTF* create();
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize);
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
        const Size& dimensions, TextHAlign hAlign, TextVAlign vAlign = TextVAlign::Top);

    ~LabelTTF() override;
    bool init() override;
    bool initWithString(const std::string& text, const std::string& fontName, float fontSize,
        const Size& dimensions, TextHAlign hAlign, TextVAlign vAlign);

    virtual void setString(const std::string& text);
    virtual const std::string& getString() const { return m_text; }
    virtual void setFontName(const std::string& fontName);
    virtual const std::string& getFontName() const { return m_style.fontName; }
    virtual void setFontSize(float fontSize);
    virtual float getFontSize() const { return m_style.fontSize; }
    virtual void setDimensions(const Size& dimensions);
    virtual Size getDimensions() const { return Size(m_style.boxWidth, m_style.boxHeight); }
    virtual void setHorizontalAlignment(TextHAlign alignment);
    virtual TextHAlign getHorizontalAlignment() const { return m_style.hAlign; }
    virtual void setVerticalAlignment(TextVAlign alignment);
    virtual TextVAlign getVerticalAlignment() const { return m_style.vAlign; }
    virtual void setFontFillColor(const Color3B& color);
    virtual Color3B getFontFillColor() const;
    virtual void enableStroke(const Color3B& color, float width);
    virtual void disableStroke();
    bool isStrokeEnabled() const { return m_style.outlineWidth > 0; }
    Color3B getStrokeColor() const;
    float getStrokeSize() const { return m_style.outlineWidth; }

private:
    void updateTexture();

    std::string m_text;
    TextStyle m_style;
};

} // namespace engine
