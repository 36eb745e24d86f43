#pragma once

#include "engine/scene/Layer.h"
#include "game/city/GuideStepScreen.h"
#include "game/common/DataProperty.h"
#include "game/data/guide/GuideStep.h"

#include <vector>

namespace engine {
class LabelTTF;
class LayerColor;
class Sprite;
}

class GuideMessageStep;
class GuideMessageUI;

// The tutorial dialogue (UI 400; display types 9 and 11): heroes on the left and right speak
// the step's lines one after the other; each line's text is uncovered line by line, and a tap
// then shows the next line. After the last one the screen closes and ends the step. It claims
// every touch, so nothing below reacts.
class GuideMessageLayer : public engine::Layer, public GuideStepScreen {
public:
    static const int kUiId = 400;
    // Seconds a cover takes across one text line.
    static constexpr float kLineSeconds = 0.25f;
    // Text lines after which a line counts as shown.
    static const int kShownLines = 3;

    static GuideMessageLayer* create();
    bool init() override;

    QV_PROPERTY_RETAIN(GuideStep, Step)
    QV_PROPERTY(bool, Actioning)

public:
    void refreshStep(GuideStep* step) override;
    void update(float dt) override;

    bool ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::TouchEvent* event) override;

    int getLineCount() const { return static_cast<int>(m_lines.size()); }
    int getLineIndex() const { return m_lineIndex; }
    GuideMessageStep* getLine(int index) const { return m_lines[index]; }
    float getLineHeight() const { return m_lineHeight; }
    GuideMessageUI* getLeftPanel() const { return m_left; }
    GuideMessageUI* getRightPanel() const { return m_right; }
    engine::LabelTTF* getPromptLabel() const { return m_prompt; }
    engine::LayerColor* getDimLayer() const { return m_dim; }
    engine::Sprite* getBackdrop() const { return m_backdrop; }

    GuideMessageLayer();
    ~GuideMessageLayer() override;

private:
    void readLines();
    void clearLines();
    void showLine();
    const GuideMessageStep* partnerOf(int index) const;
    void showBackdrop(const GuideMessageStep* line);
    void finishDialogue();

    std::vector<GuideMessageStep*> m_lines;
    int m_lineIndex = 0;
    float m_lineHeight = 30;
    float m_revealTime = 0;
    GuideMessageUI* m_left = nullptr;
    GuideMessageUI* m_right = nullptr;
    engine::Sprite* m_promptBg = nullptr;
    engine::LabelTTF* m_prompt = nullptr;
    engine::LayerColor* m_dim = nullptr;
    engine::Sprite* m_backdrop = nullptr;
};
