/*
 * Lays out text with a bitmap font and draws one image per glyph. layOut() walks the text for both
 * setString(), which only needs the width, and draw(), which places the glyphs, so measured and
 * drawn positions agree. init() loads the font before its texture and sets the text last, because
 * measuring needs the parsed font.
 */
#include "engine/scene/LabelBMFont.h"

#include "engine/assets/FileUtils.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Console.h"
#include "engine/render/Renderer.h"
#include "engine/text/Utf8.h"

#include <algorithm>

namespace engine {

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile)
{
    return createWithInit<LabelBMFont>(text, fntFile);
}

LabelBMFont::~LabelBMFont()
{
    if (m_texture) {
        m_texture->release();
    }
}

bool LabelBMFont::init(const std::string& text, const std::string& fntFile)
{
    if (!Node::init()) {
        return false;
    }
    std::string error;
    const std::string contents = FileUtils::getInstance()->getStringFromFile(fntFile);
    if (contents.empty() || !m_font.parse(contents, error)) {
        Console::log("bitmap font: cannot read %s: %s", fntFile.c_str(), contents.empty() ? "no such file" : error.c_str());
        return false;
    }
    const size_t slash = fntFile.find_last_of('/');
    // The page is looked for beside the font file: "fonts/a.fnt" with page "a.png" gives
    // "fonts/a.png".
    const std::string page = (slash == std::string::npos ? "" : fntFile.substr(0, slash + 1)) + m_font.getPageFile();
    Texture2D* texture = TextureCache::getInstance()->addImage(page);
    if (!texture) {
        return false;
    }
    assignRetained(m_texture, texture);
    m_anchorPoint = Point(0.5f, 0.5f);
    setString(text);
    return true;
}

// Calls place with each glyph, its pen position and its line's distance below the top, and returns
// the widest line. Advances of 10 and 12, a newline, then 8, without kerning, give 22.
template <typename Place>
float LabelBMFont::layOut(Place place) const
{
    const std::u32string codes = Utf8::decode(m_text);
    float x = 0;
    float widest = 0;
    float lineTop = 0;
    char32_t previous = 0;
    for (char32_t code : codes) {
        if (code == U'\n') {
            widest = std::max(widest, x);
            x = 0;
            lineTop += m_font.getLineHeight();
            // Kerning must not reach across a line break.
            previous = 0;
            continue;
        }
        const BitmapFont::Glyph* glyph = m_font.glyph(code);
        // A character without a glyph takes no width and leaves previous alone, so its neighbours
        // are kerned as if adjacent.
        if (!glyph) {
            continue;
        }
        x += m_font.kerning(previous, code);
        place(*glyph, x, lineTop);
        x += glyph->xAdvance;
        previous = code;
    }
    // The last line has no newline to record its width, so it is compared here.
    return std::max(widest, x);
}

void LabelBMFont::setString(const std::string& text)
{
    m_text = text;
    const float width = layOut([](const BitmapFont::Glyph&, float, float) {});
    // Counting bytes is enough, as a newline byte never occurs inside a longer UTF-8 sequence.
    const float lines = 1 + static_cast<float>(std::count(text.begin(), text.end(), '\n'));
    setContentSize(Size(width, lines * m_font.getLineHeight()));
}

void LabelBMFont::draw(Renderer* renderer, const AffineTransform& nodeToWorld)
{
    ImageDraw draw;
    draw.texture = &m_texture->getImage();
    draw.color = getDisplayedColor();
    draw.opacity = getDisplayedOpacity();
    const float top = m_contentSize.height;
    layOut([&](const BitmapFont::Glyph& glyph, float x, float lineTop) {
        // Layout runs downwards but node space runs up: with height 40, lineTop 20, yOffset 3 and
        // a glyph 12 high, the bottom edge is at 5.
        draw.local = Rect(x + glyph.xOffset, top - lineTop - glyph.yOffset - glyph.rect.size.height,
            glyph.rect.size.width, glyph.rect.size.height);
        draw.texels = glyph.rect;
        renderer->drawImage(nodeToWorld, draw);
    });
}

} // namespace engine
