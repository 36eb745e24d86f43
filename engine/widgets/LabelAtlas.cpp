/*
 * Draws a string from an image of equal cells through a scene node held in m_renderer. setProperty
 * rebuilds that node and then passes the string to setStringValue, which derives the widget's size
 * from the cell size. A copy is made by replaying setProperty with the model's stored values.
 */
#include "engine/widgets/LabelAtlas.h"

#include "engine/platform/ConsoleLog.h"
#include "engine/scene/LabelAtlas.h"

namespace engine {
namespace ui {

LabelAtlas* LabelAtlas::create()
{
    return createWithInit<LabelAtlas>();
}

void LabelAtlas::setProperty(const std::string& stringValue, const std::string& charMapFile, int itemWidth,
    int itemHeight, const std::string& startCharMap)
{
    m_charMapFile = charMapFile;
    m_itemWidth = itemWidth;
    m_itemHeight = itemHeight;
    m_startChar = startCharMap;
    if (m_renderer) {
        removeRenderer(m_renderer);
        m_renderer = nullptr;
    }
    if (!charMapFile.empty() && itemWidth > 0 && itemHeight > 0) {
        // Only the first byte of the start string counts; it is read as unsigned so that a byte
        // above 127 does not turn into a huge start value.
        unsigned int start = startCharMap.empty() ? 0 : static_cast<unsigned char>(startCharMap[0]);
        m_renderer = engine::LabelAtlas::create(stringValue, charMapFile, static_cast<unsigned int>(itemWidth),
            static_cast<unsigned int>(itemHeight), start);
        if (m_renderer) {
            m_renderer->setAnchorPoint(Point(0, 0));
            addRenderer(m_renderer);
        } else {
            consoleLog("LabelAtlas: character map %s not found", charMapFile.c_str());
        }
    }
    setStringValue(stringValue);
}

void LabelAtlas::setStringValue(const std::string& value)
{
    m_text = value;
    if (auto* atlas = dynamic_cast<engine::LabelAtlas*>(m_renderer)) {
        atlas->setString(value);
    }
    // The size follows from the byte count, with or without a renderer: 5 bytes in cells of 14 by
    // 20 give 70 by 20.
    setSize(Size(static_cast<float>(m_itemWidth) * static_cast<float>(value.size()),
        static_cast<float>(m_itemHeight)));
}

Widget* LabelAtlas::createCloneInstance() const
{
    return LabelAtlas::create();
}

void LabelAtlas::copySpecialProperties(const Widget* model)
{
    if (auto* atlas = dynamic_cast<const LabelAtlas*>(model)) {
        setProperty(atlas->m_text, atlas->m_charMapFile, atlas->m_itemWidth, atlas->m_itemHeight,
            atlas->m_startChar);
    }
}

} // namespace ui
} // namespace engine
