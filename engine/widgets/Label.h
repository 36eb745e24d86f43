#pragma once

#include "engine/base/Color3B.h"
#include "engine/widgets/Widget.h"

namespace engine {

class LabelTTF;

namespace ui {

enum TextHAlignment { TEXT_ALIGN_LEFT = 0, TEXT_ALIGN_CENTER = 1, TEXT_ALIGN_RIGHT = 2 };
enum TextVAlignment { TEXT_ALIGN_TOP = 0, TEXT_ALIGN_MIDDLE = 1, TEXT_ALIGN_BOTTOM = 2 };

// A text label: font, size, colour (the node colour), alignment inside an optional text area
// and an optional outline (stroke) of a colour and width. Without a text area the label takes
// the size of its text.
class Label : public Widget {
public:
    static Label* create();

    bool init() override;

    void setText(const std::string& text);
    const std::string& getStringValue() const { return m_text; }
    size_t getStringLength() const;
    void setFontName(const std::string& name);
    const std::string& getFontName() const { return m_fontName; }
    void setFontSize(int size);
    int getFontSize() const { return m_fontSize; }
    void setTextHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getTextHorizontalAlignment() const { return m_hAlignment; }
    void setTextVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getTextVerticalAlignment() const { return m_vAlignment; }
    // A zero area lets the text take its own size.
    void setTextAreaSize(const Size& size);
    const Size& getTextAreaSize() const { return m_textArea; }

    void enableStroke(const Color3B& color, float width);
    void disableStroke();
    bool isStrokeEnabled() const { return m_stroke; }
    const Color3B& getStrokeColor() const { return m_strokeColor; }
    float getStrokeWidth() const { return m_strokeWidth; }

    std::string getDescription() const override { return "Label"; }

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void onSizeChanged() override;

private:
    void updateRenderer();

    std::string m_text;
    std::string m_fontName = "Arial";
    int m_fontSize = 10;
    TextHAlignment m_hAlignment = TEXT_ALIGN_LEFT;
    TextVAlignment m_vAlignment = TEXT_ALIGN_TOP;
    Size m_textArea;
    bool m_stroke = false;
    Color3B m_strokeColor = Color3B::BLACK;
    float m_strokeWidth = 0;
    LabelTTF* m_renderer = nullptr;
};

} // namespace ui
} // namespace engine
