#pragma once

#include "engine/widgets/Widget.h"

namespace engine {
namespace ui {

// Digits (or any run of characters) drawn from a character-map image of equal cells, the first
// cell showing the start character.
class LabelAtlas : public Widget {
public:
    static LabelAtlas* create();

    void setProperty(const std::string& stringValue, const std::string& charMapFile, int itemWidth,
        int itemHeight, const std::string& startCharMap);
    void setStringValue(const std::string& value);
    const std::string& getStringValue() const { return m_text; }
    const std::string& getCharMapFile() const { return m_charMapFile; }
    int getItemWidth() const { return m_itemWidth; }
    int getItemHeight() const { return m_itemHeight; }
    const std::string& getStartCharMap() const { return m_startChar; }

    std::string getDescription() const override { return "LabelAtlas"; }

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

private:
    std::string m_text;
    std::string m_charMapFile;
    int m_itemWidth = 0;
    int m_itemHeight = 0;
    std::string m_startChar;
    Node* m_renderer = nullptr;
};

} // namespace ui
} // namespace engine
