/*
 * Drives the defeat screen, which stops the battle on opening and offers ways out of it. The
 * player can quit to the main city, choose another hero in one mission type, or revive on the spot
 * by paying or by watching an advert. Both kinds of revival meet in relive, which closes the
 * screen and lets the battle run on. Touch and scroll blocking last from onEnter to onExit.
 */
#include "game/battle/screens/VZFailedPresenter.h"

#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/widgets/Button.h"
#include "game/battle/screens/VZFailedView.h"
#include "game/battle/VZMission.h"
#include "game/battle/VZResultManager.h"
#include "game/common/EventInfo.h"
#include "game/common/ItemsCostData.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/BattleHooks.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/UserData.h"
#include "game/ui/screens/UIManager.h"

namespace {

// The currency type, passed alike to the balance check, the charge and the tracked item string.
const int kDiamonds = 2;
// The mission type whose revive button leads to the hero choice.
const int kEndModeType = 3;
const int kHeroSelectionUi = 11;
const char* const kWatchFinish = "EVENT_AD_WATCH_FINISH";
const char* const kPlacement = "You_lose";

// Button handlers run for several touch phases, so the sound plays on the press while the handlers
// act on the release.
void playOnBegan(engine::ui::TouchEventType type, const char* sound)
{
    if (type == engine::ui::TOUCH_EVENT_BEGAN) {
        engine::SimpleAudioEngine::getInstance()->playEffect(sound);
    }
}

} // namespace

VZFailedPresenter* VZFailedPresenter::create(VZFailedView* view)
{
    auto* presenter = new VZFailedPresenter();
    presenter->m_view = view;
    presenter->autorelease();
    return presenter;
}

VZFailedPresenter::VZFailedPresenter()
{
    VZLeakUtils::share()->addClass("VZFailedPresenter");
}

VZFailedPresenter::~VZFailedPresenter()
{
    // Repeats the removal in onExit because initAdBtn can subscribe before the screen enters the
    // stage, and onExit may then not run.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    VZLeakUtils::share()->removeClass("VZFailedPresenter");
}

void VZFailedPresenter::tick(float) {}

bool VZFailedPresenter::ccTouchBegan(engine::Touch*, engine::TouchEvent*)
{
    return true;
}

void VZFailedPresenter::ccTouchMoved(engine::Touch*, engine::TouchEvent*) {}
void VZFailedPresenter::ccTouchEnded(engine::Touch*, engine::TouchEvent*) {}
void VZFailedPresenter::ccTouchCancelled(engine::Touch*, engine::TouchEvent*) {}

void VZFailedPresenter::initWithView(VZFailedView* view)
{
    m_view = view;
    // Buttons are looked up with a null check, so a layout that lacks one still works with the
    // rest.
    if (engine::ui::Button* quit = view->getBtnQuit()) {
        quit->addTouchEventListener(this, toucheventselector(VZFailedPresenter::onQuit));
    }
    engine::ui::Button* revive = view->getBtnRelife();
    if (revive && DataManager::shareDataManager()->getCurrentMissionType() == kEndModeType) {
        revive->addTouchEventListener(this, toucheventselector(VZFailedPresenter::onReSelectHero));
    }
    if (VZMission* mission = VZMission::currentMission()) {
        // The battle stays stopped until relive clears the flag.
        mission->setStopGame(true);
    }
    engine::SimpleAudioEngine::getInstance()->playEffect("lost.mp3");
}

void VZFailedPresenter::initAdBtn()
{
    // The view's advert button decides the way to revive: with one, the finish notification is
    // awaited; without one, the revive button charges the player.
    if (m_view->getBtnWatchAd()) {
        engine::NotificationCenter::getInstance()->addObserver(
            this, callfuncO_selector(VZFailedPresenter::onWatchAdFinish), kWatchFinish, nullptr);
    } else if (engine::ui::Button* revive = m_view->getBtnRelife()) {
        revive->addTouchEventListener(this, toucheventselector(VZFailedPresenter::onRelife));
    }
}

void VZFailedPresenter::onEnter()
{
    // Claimed touches are swallowed, so they do not reach delegates with a priority number above
    // 1.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, true);
    // Paired with the pop in onExit; a push without its pop would leave the scroll view disabled
    // after the screen closes.
    UIManager::shareManager()->pushCurScrollViewUnEnable();
}

void VZFailedPresenter::onExit()
{
    UIManager::shareManager()->popUnEnableScrollView();
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
}

void VZFailedPresenter::onQuit(engine::Ref*, engine::ui::TouchEventType type)
{
    playOnBegan(type, "close.mp3");
    VZMission* mission = VZMission::currentMission();
    // Without a current mission and its manager the release does nothing.
    if (type == engine::ui::TOUCH_EVENT_ENDED && mission && mission->getMissionManager()) {
        VZResultManager::shareManager()->returnMainCity();
    }
}

void VZFailedPresenter::onReSelectHero(engine::Ref*, engine::ui::TouchEventType type)
{
    playOnBegan(type, "select.mp3");
    if (type == engine::ui::TOUCH_EVENT_ENDED) {
        // Held in a local because removing the screen may free this presenter before the hero
        // choice opens.
        UIManager* ui = UIManager::shareManager();
        ui->removeUIByID(VZFailedView::kUiId);
        ui->showUIById(kHeroSelectionUi, nullptr);
    }
}

void VZFailedPresenter::onRelife(engine::Ref*, engine::ui::TouchEventType type)
{
    playOnBegan(type, "select.mp3");
    // In a blue fight the tap gives its sound but neither charges nor revives.
    if (type != engine::ui::TOUCH_EVENT_ENDED || BattleHooks::shared().isBlueFight()) {
        return;
    }
    DataManager* data = DataManager::shareDataManager();
    // The charge is tried only when the balance check passes, and a failure of either leaves the
    // screen open with nothing tracked.
    if (!data->isEnoughVirNumber(VZFailedView::kUiId, kDiamonds, kRevivePrice, true, 0) ||
        !data->getUserData()->subVirNumber(VZFailedView::kUiId, kDiamonds, kRevivePrice, true)) {
        return;
    }
    const std::string missionId = data->getCurrentMission(-1);
    engine::Dictionary* details = engine::Dictionary::create();
    details->setObject(engine::String::create(missionId), "id");
    details->setObject(engine::String::create(getItemsString(kDiamonds, kRevivePrice)), "items");
    // Sent only after a successful charge, so refused attempts are not recorded as revivals.
    EventInfo("mission_relive", missionId, 1).trank(details);
    relive();
}

void VZFailedPresenter::onWatchAdFinish(engine::Ref* placement)
{
    // The notification carries the placement's name. A null or non-string object gives a null
    // cast, and both that and an advert finished for another placement are ignored.
    const auto* name = dynamic_cast<engine::String*>(placement);
    if (name && name->getString() == kPlacement) {
        relive();
    }
}

// Closing the screen may free this presenter: nothing of it is used afterwards.
void VZFailedPresenter::relive()
{
    UIManager::shareManager()->removeUIByID(VZFailedView::kUiId);
    if (VZMission* mission = VZMission::currentMission()) {
        // Revival happens while the battle is still stopped; only then is the stop lifted.
        mission->reLife();
        mission->setStopGame(false);
    }
}
