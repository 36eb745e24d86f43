#pragma once

#include "engine/ext/Control.h"
#include "engine/scene/Layer.h"
#include "game/city/GuideStepScreen.h"
#include "game/common/DataProperty.h"
#include "game/data/guide/GuideStep.h"

#include <string>
#include <vector>

namespace engine {
class ControlButton;
class Dictionary;
class LabelTTF;
}

// The tutorial's reward screen (UI 401; display type 10): one row of the rewards of the step's
// Data ("id;amount" entries joined by "|") with their texts, and a confirm button that ends the
// step, grants the rewards and closes the screen. It claims every touch, so nothing below reacts.
class GuideRewardLayer : public engine::Layer, public GuideStepScreen {
public:
    static const int kUiId = 401;
    static const int kCellGap = 10;

    static GuideRewardLayer* create();
    bool init() override;

    QV_PROPERTY_RETAIN(GuideStep, Step)

public:
    // The entries of a reward text that are well formed, in order.
    static std::vector<std::string> rewardEntries(const std::string& data);

    void refreshStep(GuideStep* step) override;
    void onConfirm(engine::Ref* sender, engine::ControlEvent event);
    bool ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    engine::Node* getCellRow() const { return m_row; }
    engine::LabelTTF* getMessageLabel() const { return m_message; }
    engine::ControlButton* getConfirmButton() const { return m_confirm; }

    GuideRewardLayer();
    ~GuideRewardLayer() override;

private:
    engine::Node* rewardCell(const std::string& entry, engine::Dictionary* described);

    engine::Node* m_row = nullptr;
    engine::LabelTTF* m_message = nullptr;
    engine::ControlButton* m_confirm = nullptr;
};
