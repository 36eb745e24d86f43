#include "engine/widgets/LabelAtlas.h"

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
    setStringValue(stringValue);
}

void LabelAtlas::setStringValue(const std::string& value)
{
    m_text = value;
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
