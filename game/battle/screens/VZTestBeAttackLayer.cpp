/*
 * Offers a button for each entry of a property list and plays the chosen be-attacked reaction on
 * the current hero. addReactionButtons() stores the entry's name on the button as its user object;
 * on a tap, playReaction() reads that name back from the sender and passes it to the hero. No
 * selection is kept in the layer itself, so a tap depends just on the button and on the mission
 * running at that moment.
 */
#include "game/battle/screens/VZTestBeAttackLayer.h"

#include "engine/assets/PropertyList.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/ext/ControlButton.h"
#include "engine/scene/Sprite.h"
#include "game/battle/VZMission.h"
#include "game/battle/VZMissionManager.h"
#include "game/battle/VZRole.h"
#include "game/common/NodeUtils.h"
#include "game/common/VZLanguage.h"
#include "game/common/VZLeakUtils.h"

namespace {

const int kColumns = 10;

// Anchored at the middle of the left edge, so the given point is where the button starts, not its
// centre.
engine::ControlButton* titledButton(const std::string& title, const engine::Point& at)
{
    engine::ControlButton* button = engine::ControlButton::create(title, "Arial", 30);
    button->setPreferredSize(engine::Size(100, 50));
    button->setAnchorPoint(engine::Point(0, 0.5f));
    button->setPosition(at);
    return button;
}

} // namespace

VZTestBeAttackLayer* VZTestBeAttackLayer::create()
{
    return engine::createWithInit<VZTestBeAttackLayer>();
}

VZTestBeAttackLayer::VZTestBeAttackLayer()
{
    VZLeakUtils::share()->addClass("VZTestBeAttackLayer");
}

VZTestBeAttackLayer::~VZTestBeAttackLayer()
{
    VZLeakUtils::share()->removeClass("VZTestBeAttackLayer");
}

bool VZTestBeAttackLayer::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    // Must come before addReactionButtons(), which takes the height of the top row from this size.
    setContentSize(engine::Director::getInstance()->getWinSize());
    addReactionButtons();
    // A developer's screen, yet its one fixed caption reads in the device language like every other.
    engine::ControlButton* play = titledButton(VZLanguage::share()->getString("播放受招"), engine::Point(720, 150));
    play->addTargetWithActionForControlEvents(
        this, cccontrol_selector(VZTestBeAttackLayer::onBeAttackCallBack), engine::ControlEventTouchUpInside);
    addChild(play);
    engine::Sprite* box = createSpriteByFileName("box1.png");
    box->setScale(5.0f);
    // Drawn at z-order 10, above the buttons, which are added without one.
    addChild(box, 10);
    return true;
}

void VZTestBeAttackLayer::addReactionButtons()
{
    engine::Dictionary* reactions = engine::PropertyList::dictionaryWithContentsOfFile("utkData.plist");
    // Without the list the layer still opens, just without the reaction buttons.
    if (!reactions) {
        return;
    }
    const float top = getContentSize().height - 50;
    int index = 0;
    // The keys alone matter here; they are both the caption and the name played. The buttons
    // follow the dictionary's own order.
    for (const auto& element : *reactions) {
        const std::string& name = element.getStrKey();
        engine::ControlButton* button = titledButton(name,
            engine::Point(static_cast<float>(index % kColumns) * 120, top - static_cast<float>(index / kColumns) * 50));
        // The callback gets no more than the sender, so the name travels on the button. It must be
        // an engine::String, as playReaction() casts to that type.
        button->setUserObject(engine::String::create(name));
        button->addTargetWithActionForControlEvents(
            this, cccontrol_selector(VZTestBeAttackLayer::onTestSelectCallBack), engine::ControlEventTouchUpInside);
        addChild(button);
        ++index;
    }
}

void VZTestBeAttackLayer::onEnter()
{
    engine::Layer::onEnter();
    // Registered without swallowing, so the layer sees touches yet leaves them to the delegates
    // after it.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, false);
}

void VZTestBeAttackLayer::onExit()
{
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    engine::Layer::onExit();
}

bool VZTestBeAttackLayer::ccTouchBegan(engine::Touch*, engine::TouchEvent*)
{
    return true;
}

void VZTestBeAttackLayer::onTestSelectCallBack(engine::Ref* sender, engine::ControlEvent)
{
    playReaction(sender);
}

void VZTestBeAttackLayer::onBeAttackCallBack(engine::Ref* sender, engine::ControlEvent)
{
    playReaction(sender);
}

// Does nothing unless the sender is a button with a name attached and the current mission has a
// manager and a hero. The hero is looked up on every tap and not stored, so no pointer to a role
// from an earlier mission is left behind.
void VZTestBeAttackLayer::playReaction(engine::Ref* sender)
{
    const auto* button = dynamic_cast<engine::ControlButton*>(sender);
    const auto* name = button ? dynamic_cast<engine::String*>(button->getUserObject()) : nullptr;
    VZMission* mission = VZMission::currentMission();
    VZRole* hero = mission && mission->getMissionManager() ? mission->getMissionManager()->getHero() : nullptr;
    if (name && hero) {
        hero->runBeAttackActionTest(name->getString());
    }
}
