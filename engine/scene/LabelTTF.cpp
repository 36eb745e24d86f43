/*
 * Shows a string as a sprite by rendering it to an image and using that image as the texture. The
 * text lives in m_text and everything else about its look in m_style. The setters write to one of
 * these and then call updateTexture, which measures and renders the whole string again, so
 * changing several properties costs one render each. initWithString fills in all the fields first
 * and renders once.
 */
#include "engine/scene/LabelTTF.h"

#include "engine/assets/Texture2D.h"

namespace engine {

LabelTTF* LabelTTF::create()
{
    return createWithInit<LabelTTF>();
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize)
{
    return create(text, fontName, fontSize, Size(), TextHAlign::Left, TextVAlign::Top);
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
    const Size& dimensions, TextHAlign hAlign, TextVAlign vAlign)
{
    LabelTTF* label = new LabelTTF();
    if (label->initWithString(text, fontName, fontSize, dimensions, hAlign, vAlign)) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

LabelTTF::~LabelTTF() = default;

bool LabelTTF::init()
{
    return initWithString("", "Arial", 12, Size(), TextHAlign::Left, TextVAlign::Top);
}

bool LabelTTF::initWithString(const std::string& text, const std::string& fontName, float fontSize,
    const Size& dimensions, TextHAlign hAlign, TextVAlign vAlign)
{
    if (!Sprite::init()) {
        return false;
    }
    m_text = text;
    m_style.fontName = fontName;
    m_style.fontSize = fontSize;
    m_style.boxWidth = dimensions.width;
    m_style.boxHeight = dimensions.height;
    m_style.hAlign = hAlign;
    m_style.vAlign = vAlign;
    updateTexture();
    return true;
}

void LabelTTF::setString(const std::string& text)
{
    // Setting the same text again costs no render. The style setters have no such check and render
    // on each call.
    if (text != m_text) {
        m_text = text;
        updateTexture();
    }
}

void LabelTTF::setFontName(const std::string& fontName)
{
    m_style.fontName = fontName;
    updateTexture();
}

void LabelTTF::setFontSize(float fontSize)
{
    m_style.fontSize = fontSize;
    updateTexture();
}

void LabelTTF::setDimensions(const Size& dimensions)
{
    m_style.boxWidth = dimensions.width;
    m_style.boxHeight = dimensions.height;
    updateTexture();
}

void LabelTTF::setHorizontalAlignment(TextHAlign alignment)
{
    m_style.hAlign = alignment;
    updateTexture();
}

void LabelTTF::setVerticalAlignment(TextVAlign alignment)
{
    m_style.vAlign = alignment;
    updateTexture();
}

void LabelTTF::setFontFillColor(const Color3B& color)
{
    m_style.fill[0] = color.r;
    m_style.fill[1] = color.g;
    m_style.fill[2] = color.b;
    updateTexture();
}

Color3B LabelTTF::getFontFillColor() const
{
    return Color3B(m_style.fill[0], m_style.fill[1], m_style.fill[2]);
}

void LabelTTF::enableStroke(const Color3B& color, float width)
{
    m_style.outline[0] = color.r;
    m_style.outline[1] = color.g;
    m_style.outline[2] = color.b;
    // A width of zero or less is stored as 0, which isStrokeEnabled reports as no stroke. For
    // example, -2 becomes 0, while the colour is still stored.
    m_style.outlineWidth = width > 0 ? width : 0;
    updateTexture();
}

void LabelTTF::disableStroke()
{
    // Only the width is cleared, so getStrokeColor goes on returning the last colour.
    m_style.outlineWidth = 0;
    updateTexture();
}

Color3B LabelTTF::getStrokeColor() const
{
    return Color3B(m_style.outline[0], m_style.outline[1], m_style.outline[2]);
}

void LabelTTF::updateTexture()
{
    float width = 0;
    float height = 0;
    // Measured before the check for empty text, because an empty label also takes its content size
    // from the measurement.
    TextRenderer::measure(m_text, m_style, width, height);
    if (m_text.empty()) {
        setTexture(nullptr);
        setTextureRect(Rect(0, 0, 0, 0), false, Size(width, height));
        return;
    }
    Texture2D* texture = new Texture2D();
    texture->initWithImage(TextRenderer::render(m_text, m_style));
    setTexture(texture);
    // Gives up the reference that came from new, so the texture is not kept alive by this method
    // once the sprite drops it.
    texture->release();
    // The image is whole pixels; the content keeps the measured size.
    setTextureRect(Rect(Point(), Size(width, height)), false, Size(width, height));
}

} // namespace engine
