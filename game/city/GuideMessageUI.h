#pragma once

#include "engine/base/Rect.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {
class ClippingNode;
class LabelTTF;
class Sprite;
}

class GuideMessageStep;

// One speaker panel of the tutorial dialogue, on the left or right of the window: the dialogue
// box with its text, the name plate and the portrait. The speaker's panel shows its box and text;
// the other side's shows only a darkened portrait and the name. The text is uncovered line by
// line (setRevealed).
class GuideMessageUI : public engine::Node {
public:
    static const int kTextLines = 4;

    static GuideMessageUI* create(bool right, float lineHeight);
    bool initWithSide(bool right, float lineHeight);

    // The line's hero speaks: plain portrait, its name, the box with the text all covered.
    void showSpeaker(const GuideMessageStep* line, const std::string& name, const std::string& text);
    // The panel listens: its box and text hidden and its portrait darkened; with a line, that
    // line's hero and name are shown.
    void showListener(const GuideMessageStep* line, const std::string& name);
    // Uncovers the first lines of the text, the last one partly (2.5: two lines and half a line).
    void setRevealed(float lines);

    engine::Sprite* getBox() const { return m_box; }
    engine::LabelTTF* getTextLabel() const { return m_text; }
    engine::LabelTTF* getNameLabel() const { return m_name; }
    engine::Sprite* getPortrait() const { return m_portrait; }
    bool isRight() const { return m_right; }

    GuideMessageUI();
    ~GuideMessageUI() override;

private:
    void addText(const engine::Point& position);
    void addPlateAndPortrait(float windowWidth);
    void showHero(const GuideMessageStep* line, const std::string& name, const char* program);
    void setTextShown(bool shown);

    bool m_right = false;
    float m_lineHeight = 0;
    engine::Sprite* m_box = nullptr;
    engine::LabelTTF* m_text = nullptr;
    engine::LabelTTF* m_lineText = nullptr;
    engine::ClippingNode* m_shownLines = nullptr;
    engine::ClippingNode* m_movingLine = nullptr;
    engine::Rect m_textArea;
    engine::Sprite* m_plate = nullptr;
    engine::LabelTTF* m_name = nullptr;
    engine::Sprite* m_portrait = nullptr;
};
