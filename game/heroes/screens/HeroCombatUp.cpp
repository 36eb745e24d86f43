/*
 * Plays a short count-up when the combat power rises. updateData stores the first value silently
 * and starts the armature for later, higher ones. The armature then sets the pace: its frame
 * events reveal the number, start the counting and hide it again, and its completion hides the
 * whole popup. A current value of -1 means that nothing is known yet, and clearData returns to
 * that state.
 */
#include "game/heroes/screens/HeroCombatUp.h"

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/widgets/Label.h"
#include "game/ui/animation/LabelChange.h"

namespace {

const char* const kArmatureFile = "zhandouli.ExportJson";

} // namespace

HeroCombatUp* HeroCombatUp::create()
{
    return engine::createWithInit<HeroCombatUp>();
}

HeroCombatUp::HeroCombatUp()
    : WidgetLayer("HeroCombatUp")
{
    m_layoutFile = "Hero_Up_Successed.json";
}

bool HeroCombatUp::init()
{
    if (!WidgetLayer::init()) {
        return false;
    }
    m_number = dynamic_cast<engine::ui::Label*>(m_rootWidget->seekWidgetByName("txt_power_num"));
    setVisible(false);
    // Fails without the number label, because the other methods use m_number without a null check.
    return m_number != nullptr;
}

void HeroCombatUp::onEnter()
{
    WidgetLayer::onEnter();
    updateCombat();
}

void HeroCombatUp::updateCombat()
{
    // Stops a running count and removes the armature, so the label settles on the stored value, or
    // on blanks while it is -1.
    m_number->stopAllActions();
    removeChildByTag(kArmatureTag);
    m_number->setText(m_current == -1 ? "   " : std::to_string(m_current));
}

void HeroCombatUp::updateData(int value)
{
    // The first value has nothing to be compared with, so it becomes the baseline without being
    // shown.
    if (m_current == -1) {
        m_current = value;
        updateCombat();
        setVisible(false);
        return;
    }
    // Equal or lower values are dropped without being stored. After 500, a 450 leaves 500 in
    // place, and a later 480 shows nothing either.
    if (value <= m_current) {
        return;
    }
    // A rise during a running animation cuts it short. After 500 to 650, a new 700 removes the old
    // armature and counts from 650.
    if (m_animating) {
        m_number->stopAllActions();
        m_number->setText(std::to_string(m_current));
        removeChildByTag(kArmatureTag);
    }
    setVisible(true);
    // The layer is visible now, but the number stays hidden until the armature sends "show_old".
    m_rootWidget->setVisible(false);
    startArmature();
    m_previous = m_current;
    m_current = value;
    m_animating = true;
}

void HeroCombatUp::startArmature()
{
    engine::ArmatureDataManager* armatures = engine::ArmatureDataManager::getInstance();
    // Dropping the file info first makes the following call register it afresh.
    armatures->removeArmatureFileInfo(kArmatureFile);
    armatures->addArmatureFileInfo(kArmatureFile);
    engine::Armature* armature = engine::Armature::create("zhandouli");
    if (!armature) {
        return;
    }
    const engine::Size size = m_rootWidget->getContentSize();
    armature->setPosition(size.width / 2, size.height / 2 + 12);
    // The negative order draws the armature behind siblings of order 0 or more; the tag lets the
    // other methods remove it.
    addChild(armature, -1, kArmatureTag);
    engine::ArmatureAnimation* animation = armature->getAnimation();
    animation->playWithIndex(0);
    animation->setMovementEventCallFunc(
        [this](engine::Armature* played, engine::MovementEventType type, const std::string&) {
            onMovementEvent(played, type);
        });
    animation->setFrameEventCallFunc(
        [this](engine::Bone*, const std::string& event, int, int) { onFrameEvent(event); });
}

void HeroCombatUp::onFrameEvent(const std::string& event)
{
    if (event == "show_old") {
        onCombatUpStart();
    } else if (event == "hide") {
        onCombatHide();
    }
}

void HeroCombatUp::onMovementEvent(engine::Node* armature, int type)
{
    // Other movement events are ignored; only completion removes the armature and ends the
    // animation state.
    if (type == engine::COMPLETE) {
        armature->removeFromParent();
        onCombatFinish();
    }
}

void HeroCombatUp::onCombatUpStart()
{
    m_rootWidget->setVisible(true);
    // Counts from the value before the rise to the new one, as stored by updateData.
    m_number->runAction(LabelChange::create(kCountUpTime, m_previous, m_current));
}

void HeroCombatUp::onCombatHide()
{
    m_rootWidget->setVisible(false);
}

void HeroCombatUp::onCombatFinish()
{
    setVisible(false);
    m_animating = false;
}

// Forgets the baseline, so the next updateData is silent again. This keeps two unrelated values
// from being shown as a rise.
void HeroCombatUp::clearData()
{
    m_current = -1;
    updateCombat();
    setVisible(false);
    m_number->stopAllActions();
    m_animating = false;
}
