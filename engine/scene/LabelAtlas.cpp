/*
 * Draws text as a row of equal cells cut from one texture. init() must succeed before draw(),
 * which relies on a loaded texture and nonzero cell sizes. setString() only stores the text and
 * sets the content size; cells are worked out anew at each draw.
 */
#include "engine/scene/LabelAtlas.h"

#include "engine/assets/Texture2D.h"
#include "engine/assets/TextureCache.h"
#include "engine/render/Renderer.h"

namespace engine {

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile,
    unsigned int itemWidth, unsigned int itemHeight, unsigned int startCharMap)
{
    return createWithInit<LabelAtlas>(text, charMapFile, itemWidth, itemHeight, startCharMap);
}

LabelAtlas::~LabelAtlas()
{
    if (m_texture) {
        m_texture->release();
    }
}

bool LabelAtlas::init(const std::string& text, const std::string& charMapFile, unsigned int itemWidth,
    unsigned int itemHeight, unsigned int startCharMap)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(charMapFile);
    // Zero cell sizes are refused here because draw() divides by them.
    if (!texture || itemWidth == 0 || itemHeight == 0 || !Node::init()) {
        return false;
    }
    assignRetained(m_texture, texture);
    m_itemWidth = itemWidth;
    m_itemHeight = itemHeight;
    m_startChar = startCharMap;
    setString(text);
    return true;
}

void LabelAtlas::setString(const std::string& text)
{
    m_text = text;
    // Counts bytes, not characters: a two-byte UTF-8 character takes two cells of width.
    setContentSize(Size(static_cast<float>(m_text.size() * m_itemWidth), static_cast<float>(m_itemHeight)));
}

void LabelAtlas::draw(Renderer* renderer, const AffineTransform& nodeToWorld)
{
    // Integer division ignores a partial cell at the edge: 130 pixels with 16-pixel cells give 8
    // columns.
    const int columns = m_texture->getPixelsWide() / static_cast<int>(m_itemWidth);
    const int rows = m_texture->getPixelsHigh() / static_cast<int>(m_itemHeight);
    ImageDraw draw;
    draw.texture = &m_texture->getImage();
    draw.color = getDisplayedColor();
    draw.opacity = getDisplayedOpacity();
    const float w = static_cast<float>(m_itemWidth);
    const float h = static_cast<float>(m_itemHeight);
    for (size_t i = 0; i < m_text.size(); ++i) {
        // The cast keeps bytes above 127 positive where char is signed.
        const int cell = static_cast<unsigned char>(m_text[i]) - static_cast<int>(m_startChar);
        // A skipped character leaves a gap, since positions come from the index i.
        if (cell < 0 || columns <= 0 || cell >= columns * rows) {
            continue;
        }
        draw.local = Rect(static_cast<float>(i) * w, 0, w, h);
        // With 16 columns of 8x12 cells starting at code 32, 'A' (65) is cell 33: column 1, row 2,
        // texels from (8, 24).
        draw.texels = Rect(static_cast<float>(cell % columns) * w, static_cast<float>(cell / columns) * h, w, h);
        renderer->drawImage(nodeToWorld, draw);
    }
}

} // namespace engine
