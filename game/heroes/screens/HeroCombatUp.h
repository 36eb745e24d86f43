#pragma once

#include "game/ui/widgets/WidgetLayer.h"

namespace engine {
namespace ui {
class Label;
}
}

// The combat-power popup over the hero screen: it shows each rise of the selected hero's combat
// power above the highest value seen since the last clear, with a short armature and a count-up.
class HeroCombatUp : public WidgetLayer {
public:
    static constexpr int kArmatureTag = 100;
    static constexpr float kCountUpTime = 0.71f;

    static HeroCombatUp* create();

    HeroCombatUp();
    bool init() override;
    void onEnter() override;

    // Offers a combat power: the first after a clear is taken silently, a higher one animates.
    void updateData(int value);
    // Forgets the value and stops any animation.
    void clearData();
    void updateCombat();
    void onCombatUpStart();
    void onCombatHide();
    void onCombatFinish();
    void onFrameEvent(const std::string& event);
    void onMovementEvent(engine::Node* armature, int type);

    int getPreviousValue() const { return m_previous; }
    int getCurrentValue() const { return m_current; }
    bool isAnimating() const { return m_animating; }
    engine::ui::Label* getNumberLabel() const { return m_number; }

private:
    void startArmature();

    int m_previous = -1;
    int m_current = -1;
    engine::ui::Label* m_number = nullptr;
    bool m_animating = false;
};
