/*
 * Fills a reward card and animates its appearance. initWith stores the piece, writes its name,
 * colour and icon to the view, then shrinks the view to nothing and starts a sequence of delay,
 * sound and scale-up on it. While the view is on the stage the presenter also listens for
 * kRewardAction, which hides the card until the next initWith. onEnter and onExit have to be
 * called in pairs by the view, since they add and remove the touch and notification registrations.
 */
#include "game/shop/chests/VZChestRewardItemPresenter.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/scene/LabelTTF.h"
#include "game/common/NodeUtils.h"
#include "game/common/VZLanguage.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/hub/EquipData.h"
#include "game/shop/chests/VZChestRewardItemView.h"

namespace {

const int kTouchPriority = 1;
const float kSingleTitleSize = 22;
const float kDelayPerCard = 0.1f;
const float kPopTime = 0.1f;

} // namespace

const char* const VZChestRewardItemPresenter::kRewardAction = "EVENT_CHEST_REWARD_ACTION";

VZChestRewardItemPresenter::VZChestRewardItemPresenter(VZChestRewardItemView* view)
    : m_view(view)
{
    VZLeakUtils::share()->addClass("VZChestRewardItemPresenter");
}

VZChestRewardItemPresenter::~VZChestRewardItemPresenter()
{
    if (m_equip) {
        m_equip->release();
    }
    VZLeakUtils::share()->removeClass("VZChestRewardItemPresenter");
}

void VZChestRewardItemPresenter::tick(float) {}

bool VZChestRewardItemPresenter::ccTouchBegan(engine::Touch*, engine::TouchEvent*)
{
    return true;
}

void VZChestRewardItemPresenter::ccTouchMoved(engine::Touch*, engine::TouchEvent*) {}

void VZChestRewardItemPresenter::ccTouchEnded(engine::Touch*, engine::TouchEvent*) {}

void VZChestRewardItemPresenter::ccTouchCancelled(engine::Touch*, engine::TouchEvent*) {}

void VZChestRewardItemPresenter::setEquipData(EquipData* equip)
{
    // The piece is retained because playDropSound reads it after the delay, when the caller may
    // have dropped its own hold on it.
    engine::assignRetained(m_equip, equip);
}

void VZChestRewardItemPresenter::onEnter()
{
    // Registered with swallowing off: ccTouchBegan claims each touch it is offered, but the touch
    // still goes on to other delegates.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, false);
    engine::NotificationCenter::getInstance()->addObserver(this, callfuncO_selector(VZChestRewardItemPresenter::hide),
                                                           kRewardAction, nullptr);
}

void VZChestRewardItemPresenter::onExit()
{
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    engine::NotificationCenter::getInstance()->removeObserver(this, kRewardAction);
}

void VZChestRewardItemPresenter::initWith(EquipData* equip, int index, bool single)
{
    // equip must not be null, as its name, quality and icon are read right below.
    setEquipData(equip);
    engine::LabelTTF* title = m_view->getLabTitle();
    title->setString(VZLanguage::share()->getString(equip->getName()));
    title->setColor(qualityColor(equip->getQuality()));
    m_view->setIcon(createSpriteByFileName(equip->getIcon()));
    if (single) {
        title->setFontSize(byContentScale(kSingleTitleSize));
        title->setPosition(2, 90);
        // This has to follow setIcon, because only then does getIcon return the new sprite.
        m_view->getIcon()->setPosition(6, 6);
    }
    // A card that is filled again may still be running its last pop-in; without the stop both
    // sequences would scale it and play a sound.
    m_view->stopAllActions();
    m_view->setScale(0);
    m_view->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // The card at index 3 waits 0.3 s, plays its sound and reaches full size at 0.4 s; the card at
    // index 0 starts at once.
    m_view->runAction(engine::Sequence::create(
        {engine::DelayTime::create(index * kDelayPerCard),
         engine::CallFunc::create(this, callfunc_selector(VZChestRewardItemPresenter::playDropSound)),
         engine::ScaleTo::create(kPopTime, 1)}));
}

void VZChestRewardItemPresenter::playDropSound()
{
    if (m_equip) {
        engine::SimpleAudioEngine::getInstance()->playEffect(dropSound(m_equip->getSubType()), false);
    }
}

void VZChestRewardItemPresenter::hide(engine::Ref*)
{
    m_view->setScale(0);
    // This also cancels a pop-in that is still waiting, which would otherwise play its sound and
    // bring the card back.
    m_view->stopAllActions();
}

engine::Color3B VZChestRewardItemPresenter::qualityColor(int quality)
{
    static const engine::Color3B colours[] = {{240, 240, 240}, {240, 240, 240}, {10, 255, 0},
                                              {0, 200, 255},   {215, 0, 255},   {255, 126, 0}};
    // The range test keeps the index inside the six entries: quality 4 gives (215, 0, 255), while
    // 6 or -1 falls back to the first colour.
    return quality >= 0 && quality <= 5 ? colours[quality] : colours[0];
}

const char* VZChestRewardItemPresenter::dropSound(int subType)
{
    if (subType == 1) {
        return "dropweapon.mp3";
    }
    return subType == 3 ? "dropstuff.mp3" : "droparmor.mp3";
}
