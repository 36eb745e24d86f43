/*
 * Runs the win screen's actions for its view. initWithView binds the three buttons and the ad's
 * finish notification; initData pays the reward into the save, so setFirstPass has to come before
 * it. Quit goes straight to leave, or shows an ad and reaches leave later through onOskraAdClose.
 * Replay collects the drops and sets the mission status; next mission first moves the stored
 * position and then takes the same path. onEnter and onExit pair up the touch registration.
 */
#include "game/battle/VZWinPresenter.h"

#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Array.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/ext/ControlButton.h"
#include "engine/widgets/Label.h"
#include "game/battle/VZResultManager.h"
#include "game/battle/VZWinView.h"
#include "game/common/Log.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/BattleHooks.h"
#include "game/data/CityHooks.h"
#include "game/data/DataManager.h"
#include "game/data/ShopHooks.h"
#include "game/data/UserData.h"
#include "game/data/VZMissionChapterItemData.h"
#include "game/data/VZMissionChaptersData.h"
#include "game/data/VZMissionRewardData.h"
#include "game/host/AppHooks.h"
#include "game/host/InterfaceManager.h"
#include "game/ui/CodeViewNodes.h"
#include "game/ui/UIManager.h"

#include <algorithm>

namespace {

const int kCoins = 1;
const int kDiamonds = 2;
const int kVictoryScene = 3;
const int kOskraUi = 504;
const char* const kOskraFinish = "EVENT_OSKRA_AD_FINISH";

bool coopHost()
{
    return BattleHooks::shared().isBlueFight() && InterfaceManager::isConnectHost();
}

void setLabel(engine::ui::Label* label, const std::string& text)
{
    if (label) {
        label->setText(text);
    }
}

// The battle's drops reach the save, then the current mission plays (again).
void playAgain()
{
    VZResultManager::shareManager()->pickupDropItems();
    AppHooks::shared().setGameStatus(kGameSceneStatusMission);
}

} // namespace

VZWinPresenter* VZWinPresenter::create(VZWinView* view)
{
    auto* presenter = new VZWinPresenter();
    // The view is kept as a plain pointer and must outlive its use here. The returned presenter is
    // autoreleased, so a caller that keeps it has to retain it.
    presenter->m_view = view;
    presenter->autorelease();
    return presenter;
}

VZWinPresenter::VZWinPresenter()
{
    VZLeakUtils::share()->addClass("VZWinPresenter");
}

VZWinPresenter::~VZWinPresenter()
{
    // initWithView registers this object with the notification centre, which would otherwise go on
    // holding a pointer to a destroyed presenter.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    VZLeakUtils::share()->removeClass("VZWinPresenter");
}

void VZWinPresenter::tick(float) {}

bool VZWinPresenter::ccTouchBegan(engine::Touch*, engine::TouchEvent*)
{
    // Accepting the touch, together with the swallow flag given in onEnter, stops it from going on
    // to targets of later priority.
    return true;
}

void VZWinPresenter::ccTouchMoved(engine::Touch*, engine::TouchEvent*) {}
void VZWinPresenter::ccTouchEnded(engine::Touch*, engine::TouchEvent*) {}
void VZWinPresenter::ccTouchCancelled(engine::Touch*, engine::TouchEvent*) {}

void VZWinPresenter::initWithView(VZWinView* view)
{
    m_view = view;
    onRelease(view->getContBtnQuit(), this, cccontrol_selector(VZWinPresenter::onConQuit));
    onRelease(view->getContBtnAgain(), this, cccontrol_selector(VZWinPresenter::onContAgain));
    onRelease(view->getContBtnNextMission(), this, cccontrol_selector(VZWinPresenter::onConNextMission));
    engine::NotificationCenter::getInstance()->addObserver(
        this, callfuncO_selector(VZWinPresenter::onOskraAdClose), kOskraFinish, nullptr);
    CityHooks::shared().judgeGuide(kVictoryScene);
    engine::SimpleAudioEngine::getInstance()->playEffect("win.mp3");
}

// Each call pays the reward again, so a win should reach it once. With a reward of 50 experience,
// 200 copper and 5 diamonds, a first pass adds all three. With m_firstPass at 0 the save gets the
// 50 and the 200, and the diamond icon and label are hidden, although the label's text is still
// set to "+5".
void VZWinPresenter::initData()
{
    DataManager* data = DataManager::shareDataManager();
    VZMissionRewardData* reward = VZMissionRewardData::create();
    reward->initWitID(data->getCurrentMission(-1));
    setLabel(m_view->getLabExp(), "+" + std::to_string(reward->getExp()));
    setLabel(m_view->getLabCopper(), "+" + std::to_string(reward->getCopper()));
    setLabel(m_view->getLabDiamond(), "+" + std::to_string(reward->getDiamond()));
    UserData* save = data->getUserData();
    save->addExp(reward->getExp());
    save->addVirNumber(kCoins, reward->getCopper(), true);
    if (m_firstPass) {
        save->addVirNumber(kDiamonds, reward->getDiamond(), true);
    }
    m_view->getSprDiamond()->setVisible(m_firstPass != 0);
    m_view->getLabDiamond()->setVisible(m_firstPass != 0);
}

void VZWinPresenter::onEnter()
{
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, true);
}

void VZWinPresenter::onExit()
{
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
}

void VZWinPresenter::onConQuit(engine::Ref*, engine::ControlEvent)
{
    if (!AppHooks::shared().checkToShowAd()) {
        leave();
        return;
    }
    Log::sharedLog()->logInfo(3, "Mission win view show Oskra ad       -1");
    UIManager::shareManager()->showUIById(kOskraUi, nullptr);
    ShopHooks::shared().setOskraAdData(1);
    Log::sharedLog()->logInfo(3, "Mission win view show Oskra ad       -2");
}

void VZWinPresenter::onOskraAdClose(engine::Ref*)
{
    Log::sharedLog()->logInfo(3, "Mission win view show Oskra ad   finish     -1");
    AppHooks::shared().resetAdTime();
    leave();
    Log::sharedLog()->logInfo(3, "Mission win view show Oskra ad   finish     -2");
}

// Both quit paths end here, so the fighting number goes up by one per exit. Replay and next
// mission do not pass through.
void VZWinPresenter::leave()
{
    VZResultManager::shareManager()->returnMainCity();
    DataManager* data = DataManager::shareDataManager();
    data->setFightingNumber(data->getFightingNumber() + 1);
    if (coopHost()) {
        BattleHooks::shared().enterMainCity();
    }
}

void VZWinPresenter::onContAgain(engine::Ref*, engine::ControlEvent)
{
    playAgain();
}

void VZWinPresenter::onConNextMission(engine::Ref*, engine::ControlEvent)
{
    // The move must come first, because playAgain starts whatever mission is stored as current.
    nextMission();
    playAgain();
}

// Finds the current mission in its chapter and stores the one after it. With chapter 1 holding 101
// and 102 and chapter 2 holding 201, 101 leads to 102, 102 leads to 201 in chapter 2, and 201, the
// last of all, stays at 201. A missing or empty chapter list changes nothing.
void VZWinPresenter::nextMission()
{
    DataManager* data = DataManager::shareDataManager();
    engine::Array* chapters = VZMissionChaptersData::create(-1)->getArrayChapters();
    if (!chapters || chapters->count() == 0) {
        return;
    }
    const std::string chapterId = data->getCurrentChapter(-1);
    const std::string missionId = data->getCurrentMission(-1);
    // This is the result when the current chapter and mission are not found together: the first
    // chapter with its first mission, or with the unchanged mission id if it has none.
    auto* first = static_cast<VZMissionChapterItemData*>(chapters->objectAtIndex(0));
    std::string nextChapter = first->getID();
    std::string next = first->getMissions().empty() ? missionId : first->getMissions().front();
    for (unsigned int i = 0; i < chapters->count(); ++i) {
        auto* chapter = static_cast<VZMissionChapterItemData*>(chapters->objectAtIndex(i));
        const std::vector<std::string> missions = chapter->getMissions();
        const auto at = std::find(missions.begin(), missions.end(), missionId);
        if (chapter->getID() != chapterId || at == missions.end()) {
            continue;
        }
        // A match replaces that fallback with staying put, so the end of the last chapter, or an
        // empty following chapter, leaves the position as it was.
        nextChapter = chapterId;
        next = missionId;
        if (at + 1 != missions.end()) {
            next = *(at + 1);
        } else if (i + 1 < chapters->count()) {
            auto* following = static_cast<VZMissionChapterItemData*>(chapters->objectAtIndex(i + 1));
            if (!following->getMissions().empty()) {
                nextChapter = following->getID();
                next = following->getMissions().front();
            }
        }
        break;
    }
    data->setCurrentChapter(nextChapter, -1);
    data->setCurrentMission(next, -1);
}
