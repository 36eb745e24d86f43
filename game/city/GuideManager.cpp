/*
 * Picks a guide from the guide table by its trigger and runs its steps in order. judgeGuide finds
 * the guide, startGuideStep saves and shows the step at m_CurrentIndex, and nextStep advances
 * until endGuide closes the guide. The current guide, its table index and the step index belong
 * together and have to change together. A step ends through nextStep, called from outside or by a
 * timer of which at most one is pending. The table is scanned forward from m_GuideDataIndex, so
 * guides before it are not looked at again.
 */
#include "game/city/GuideManager.h"

#include "engine/base/Integer.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "engine/ext/ScrollSwitch.h"
#include "game/city/GuideLayer.h"
#include "game/city/GuideStepScreen.h"
#include "game/city/GuideSwallowsTouchLayer.h"
#include "game/common/EventInfo.h"
#include "game/common/Log.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/PlayerData.h"
#include "game/data/hub/RoleData.h"
#include "game/data/hub/UserData.h"
#include "game/data/guide/UserGuideType.h"
#include "game/data/guide/strGuideConfig.h"
#include "game/host/AppHooks.h"
#include "game/host/InterfaceManager.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

const int kUiBattleHud = 0;
const int kUiNewFunction = 82;
const int kUiDialogue = 400;
const int kUiReward = 401;
// The guide layer lies above the touch layer, so its arrow and banner are drawn over whatever that
// one shows.
const int kGuideLayerZ = 30;
const int kTouchLayerZ = 29;
// Steps up to this code belong to the first battles: no pausing, ads or back key.
const int kLastEarlyStep = 1008;
// Where the tutorial goes on after a step that introduces a hero the player already owns.
const char* const kOwnedHeroProgress = "220_0";

UserData* save()
{
    return DataManager::shareDataManager()->getUserData();
}

engine::Array* guides()
{
    return DataCacheManager::shareManager()->getArrayGuide();
}

int currentMission()
{
    // A mission text that is empty or not a number becomes 0.
    return std::atoi(DataManager::shareDataManager()->getCurrentMission(-1).c_str());
}

// The hero a step introduces, when the player may already own him.
const char* introducedHero(int stepCode)
{
    switch (stepCode) {
    case 304:
        return "1004";
    case 707:
        return "1002";
    default:
        return nullptr;
    }
}

engine::Scheduler* scheduler()
{
    return engine::Director::getInstance()->getScheduler();
}

// Takes an overlay off the root layer (ending its actions and timers) and lets it go.
template <typename Overlay>
void detach(Overlay*& overlay)
{
    // Two references are given up here, the parent's and the one createOverlays retained. The null
    // pointer then tells createOverlays to build a new overlay.
    if (overlay) {
        overlay->removeFromParentAndCleanup(true);
        overlay->release();
        overlay = nullptr;
    }
}

void post(const char* name, GuideStep* step)
{
    engine::NotificationCenter::getInstance()->postNotification(name, step);
}

} // namespace

GuideManager* GuideManager::shareManager()
{
    static GuideManager* manager = nullptr;
    // The pointer is set before init runs, so a call to shareManager from inside init would get
    // this same object instead of creating a second one.
    if (!manager) {
        manager = new GuideManager();
        manager->init();
    }
    return manager;
}

GuideManager::GuideManager()
    : m_GuideDataIndex(0), m_GuideData(nullptr), m_DicUnlockFunction(nullptr), m_CurrentIndex(0),
      m_LV(1), m_MissionID(0), m_AcceptTaskID(0), m_SubmitTaskID(0), m_ReceivePack(0), m_PlotID(0),
      m_ISGuiding(false), m_ISDelayNext(false), m_ISRequest(false), m_ISShow(true),
      m_PausedGame(true)
{
    VZLeakUtils::share()->addClass("GuideManager");
}

GuideManager::~GuideManager()
{
    removeOverlays();
    setGuideData(nullptr);
    setDicUnlockFunction(nullptr);
    VZLeakUtils::share()->removeClass("GuideManager");
}

bool GuideManager::init()
{
    // With m_switchedOff set, judgeGuide answers true at once for the rest of the run and no guide
    // starts.
    if (isDataRestore() && !DataManager::shareDataManager()->getUpdateBefore2()) {
        Log::sharedLog()->logInfo(3, "GuideManager: a restored save plays no tutorial");
        m_ISGuiding = false;
        m_switchedOff = true;
        return true;
    }
    readFromDataBase();
    return true;
}

void GuideManager::readFromDataBase()
{
    const std::string saved = save()->getGuided();
    // A player without saved progress keeps the constructor's values, so the scan begins at the
    // first guide.
    if (saved.empty()) {
        return;
    }
    const std::vector<std::string> pieces = split(saved, "_");
    // Malformed text has the same effect as no progress, unlike well-formed progress that cannot
    // be resumed, which switches the tutorial off below.
    if (pieces.size() != 2) {
        Log::sharedLog()->logError("GuideManager: saved progress \"%s\" is not guide_step; the tutorial starts anew",
                                   saved.c_str());
        return;
    }
    if (!recoverGuide(std::atoi(pieces[0].c_str()), std::atoi(pieces[1].c_str()))) {
        Log::sharedLog()->logInfo(3, "GuideManager: progress \"%s\" cannot be resumed; no tutorial in this run",
                                  saved.c_str());
        m_switchedOff = true;
    }
}

bool GuideManager::recoverGuide(int guideId, int stepIndex)
{
    // Until a restore point is found no table entry counts as the waiting one; isNewGuide reads -1
    // as a scan from the start.
    m_GuideDataIndex = -1;
    const int count = static_cast<int>(guides()->count());
    GuideData* saved = nullptr;
    for (int i = 0; i < count && !saved; ++i) {
        GuideData* guide = static_cast<GuideData*>(guides()->objectAtIndex(i));
        saved = guide->getID() == guideId ? guide : nullptr;
    }
    // An unknown guide and a guide without steps both give 0 and cannot be resumed, which also
    // keeps the upper bound of the clamp below from going negative.
    const int steps = saved ? static_cast<int>(saved->getStep()->count()) : 0;
    if (steps == 0) {
        return false;
    }
    // The restore codes are taken from the step before the saved index, kept within the guide.
    // With 8 steps, a saved 3 reads index 2 and a saved 0 reads index 0. The 8 that endGuide saves
    // for a finished guide reads index 7, its last step.
    const int started = std::clamp(stepIndex - 1, 0, steps - 1);
    const GuideStep* step = static_cast<GuideStep*>(saved->getStep()->objectAtIndex(started));
    // A restore guide code of 0 marks a step from which nothing can be resumed.
    if (step->getRestoreGuideCode() == 0) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        GuideData* guide = static_cast<GuideData*>(guides()->objectAtIndex(i));
        // The restore point names a guide ID and a step code, not indices, and may lie in another
        // guide than the saved one. Both are translated into table positions here.
        if (guide->getID() != step->getRestoreGuideCode()) {
            continue;
        }
        engine::Array* restoreSteps = guide->getStep();
        for (int s = 0; s < static_cast<int>(restoreSteps->count()); ++s) {
            if (static_cast<GuideStep*>(restoreSteps->objectAtIndex(s))->getCode() == step->getRestoreStepCode()) {
                setGuideData(guide);
                m_GuideDataIndex = i;
                m_CurrentIndex = s;
                // Guides of trigger type 10 or 11 must wait until their mission is current again,
                // so they go through isNewGuide, which keeps m_CurrentIndex for the guide at
                // m_GuideDataIndex. Other guides, and the first one whatever its trigger, start at
                // the next judgeGuide call.
                const bool waitsForMission = guide->getTriggerType() == 10 || guide->getTriggerType() == 11;
                m_resume = i == 0 || !waitsForMission;
                return true;
            }
        }
        return false;
    }
    return false;
}

void GuideManager::updateToDataBase()
{
    if (m_GuideData) {
        // Guide 12 at step index 3 is saved as "12_3", the form readFromDataBase splits again.
        // Without a current guide the old progress stays.
        save()->saveGuideToDataBase(std::to_string(m_GuideData->getID()) + "_" + std::to_string(m_CurrentIndex));
    }
}

bool GuideManager::judgeGuide(int scene)
{
    if (m_switchedOff) {
        m_ISGuiding = false;
        return true;
    }
    if (m_ISGuiding) {
        return true;
    }
    // The flag is cleared before the start, so a saved step is resumed once, in whichever scene
    // asks first and without testing its trigger.
    if (m_resume) {
        m_resume = false;
        startGuideStep();
        return true;
    }
    if (!isNewGuide(scene)) {
        return false;
    }
    startGuideStep();
    return true;
}

bool GuideManager::isNewGuide(int scene)
{
    const int count = static_cast<int>(guides()->count());
    // The first guide in table order whose trigger holds wins, so the order of the table is its
    // priority.
    for (int i = std::max(0, m_GuideDataIndex); i < count; ++i) {
        GuideData* guide = static_cast<GuideData*>(guides()->objectAtIndex(i));
        bool stopScan = false;
        if (triggerHolds(guide, scene, stopScan)) {
            // A guide other than the one waiting at its saved step starts at its beginning.
            if (i != m_GuideDataIndex) {
                m_CurrentIndex = 0;
            }
            setGuideData(guide);
            m_GuideDataIndex = i;
            if (guide->getTriggerType() == 11) {
                UIManager::shareManager()->removeUIByID(kUiBattleHud);
            }
            return true;
        }
        // A guide of type 11 that does not hold yet blocks the guides behind it, so they cannot
        // overtake it.
        if (stopScan) {
            return false;
        }
    }
    return false;
}

bool GuideManager::triggerHolds(const GuideData* guide, int scene, bool& stopScan) const
{
    const int value = guide->getTriggerValue();
    switch (guide->getTriggerType()) {
    // Only the player at index 0 counts; without a player or role the trigger does not hold.
    case 0: {
        PlayerData* first = DataManager::shareDataManager()->getPlayerDataByIndex(0);
        return first && first->getRoleData() && first->getRoleData()->getLV() >= value;
    }
    case 1:
        return std::atoi(save()->getMissionByType(1).c_str()) >= value;
    case 2:
        // The task, pack and plot triggers compare for equality, not for having reached a value.
        // The properties start at 0 and judgeGuide does not reset them, so a value that was set
        // goes on matching until it is replaced.
        return m_AcceptTaskID == value;
    case 3:
        return m_SubmitTaskID == value;
    case 4:
        return m_ReceivePack == value;
    case 5:
        return m_PlotID == value;
    case 10:
        return currentMission() == value;
    case 11:
        // Holds only in the victory scene of exactly this mission. In the city the scan stops here
        // even if the mission matches.
        stopScan = !(scene == kSceneVictory && currentMission() == value);
        return !stopScan;
    case 12:
        return AppHooks::shared().currentStatus() == kGameSceneStatusCity;
    // Type 13 ends up here as well: a scan never starts such a guide, endGuide does it directly
    // after the guide before it.
    default:
        return false;
    }
}

GuideStep* GuideManager::getCurrentStep() const
{
    // The index may equal the number of steps, as it does while a guide is ending, so callers have
    // to expect null.
    if (!m_GuideData || m_CurrentIndex < 0 || m_CurrentIndex >= static_cast<int>(m_GuideData->getStep()->count())) {
        return nullptr;
    }
    return static_cast<GuideStep*>(m_GuideData->getStep()->objectAtIndex(m_CurrentIndex));
}

void GuideManager::startGuideStep()
{
    if (!m_GuideData) {
        return;
    }
    // A timer left from an earlier step would otherwise end the new one too soon.
    cancelStepEnd();
    engine::ScrollSwitch::setEnabled(false);
    // Saved before anything is shown, so that a game closed during the step can come back through
    // recoverGuide.
    updateToDataBase();
    GuideStep* step = getCurrentStep();
    if (!step) {
        Log::sharedLog()->logInfo(3, "GuideManager: step index %d is past the %d steps of guide %d; the guide ends",
                                  m_CurrentIndex, static_cast<int>(m_GuideData->getStep()->count()),
                                  m_GuideData->getID());
        endGuide();
        return;
    }
    // Tested before kStepMsg is posted, so observers and statistics hear nothing of a skipped
    // step.
    if (skipOwnedHeroStep(step)) {
        return;
    }
    // Step 1008 still gives false, step 1009 gives true.
    m_PausedGame = step->getCode() > kLastEarlyStep;
    post(GuideStep::kStepMsg, step);
    trankStep(step);
    m_ISGuiding = true;
    showStep(step);
}

bool GuideManager::skipOwnedHeroStep(const GuideStep* step)
{
    const char* hero = introducedHero(step->getCode());
    RoleData* role = hero ? save()->getRoleDataByID(hero) : nullptr;
    if (!role || !role->getISOwen()) {
        return false;
    }
    // This replaces the progress startGuideStep has just written, so the next launch looks up
    // guide 220 with step index 0. In this run the guide is dropped without its finish message.
    save()->saveGuideToDataBase(kOwnedHeroProgress);
    setGuideData(nullptr);
    removeOverlays();
    engine::ScrollSwitch::setEnabled(true);
    m_PausedGame = true;
    m_ISGuiding = false;
    return true;
}

void GuideManager::showStep(GuideStep* step)
{
    switch (step->getDisplayType()) {
    case 1:
        removeOverlays();
        showOnScreen(kUiNewFunction, step);
        break;
    case 8:
        // A swipe has to move the content under the arrow, so the scrolling that startGuideStep
        // turned off is allowed again for this step.
        engine::ScrollSwitch::setEnabled(true);
        [[fallthrough]];
    case 2:
    case 6:
        createOverlays();
        m_guideLayer->refreshStep(step);
        m_touchLayer->refreshStep(step);
        break;
    case 3:
        // This type creates no overlays but goes on with those of the step before. If there are
        // none, only the timer can end the step.
        if (!m_guideLayer && !m_touchLayer) {
            endUnshownStep(step);
            break;
        }
        if (m_guideLayer) {
            m_guideLayer->setVisible(false);
            m_guideLayer->refreshStep(step);
        }
        if (m_touchLayer) {
            m_touchLayer->setVisible(true);
            m_touchLayer->refreshStep(step);
        }
        break;
    case 4:
        // A pure waiting step. The hidden guide layer still answers true in ccTouchBegan, which
        // keeps the player from tapping through it.
        createOverlays();
        setOverlaysVisible(false);
        delayNextStep();
        break;
    case 5:
        // Overlays that are still there stay unchanged, with the arrow and rectangle of the
        // earlier step.
        if (!m_guideLayer && !m_touchLayer) {
            endUnshownStep(step);
        }
        break;
    case 9:
    case 11:
        removeOverlays();
        showOnScreen(kUiDialogue, step);
        break;
    case 10:
        removeOverlays();
        showOnScreen(kUiReward, step);
        break;
    case 0:
    case 7:
        removeOverlays();
        endUnshownStep(step);
        break;
    default:
        endUnshownStep(step);
        break;
    }
}

void GuideManager::endUnshownStep(const GuideStep* step)
{
    Log::sharedLog()->logInfo(3, "GuideManager: step %d of display type %d has nothing that ends it; it ends after %d ms",
                              step->getCode(), step->getDisplayType(), step->getStepEndValue());
    // Without the timer the tutorial would stand still at such a step, since m_ISGuiding makes
    // judgeGuide return early.
    endStepLater(step);
}

void GuideManager::showOnScreen(int uiId, GuideStep* step)
{
    UIObject* ui = UIManager::shareManager()->showUIById(uiId, nullptr);
    // Only a screen that implements GuideStepScreen takes over the step and its ending; for others
    // the timer does that.
    if (GuideStepScreen* screen = screenOf<GuideStepScreen>(ui)) {
        screen->refreshStep(step);
        return;
    }
    if (ui) {
        // A screen that cannot show a step (a placeholder) would only cover the game.
        UIManager::shareManager()->removeUIByID(uiId);
    }
    Log::sharedLog()->logInfo(3, "GuideManager: UI %d cannot show step %d; it ends after %d ms", uiId,
                              step->getCode(), step->getStepEndValue());
    endStepLater(step);
}

void GuideManager::createOverlays()
{
    // Without a root layer the overlays are still created, so the callers may use both pointers
    // unchecked, but they are not on stage.
    engine::Node* root = AppHooks::shared().rootLayer();
    if (!m_guideLayer) {
        m_guideLayer = GuideLayer::create();
        m_guideLayer->retain();
        if (root) {
            root->addChild(m_guideLayer, kGuideLayerZ);
        }
    }
    if (!m_touchLayer) {
        m_touchLayer = GuideSwallowsTouchLayer::create();
        m_touchLayer->retain();
        if (root) {
            root->addChild(m_touchLayer, kTouchLayerZ);
        }
    }
    // Set on each call because either layer may have been created just now.
    m_touchLayer->setGuideLayer(m_guideLayer);
}

void GuideManager::removeOverlays()
{
    // The touch layer was given a pointer to the guide layer, so it goes first.
    detach(m_touchLayer);
    detach(m_guideLayer);
}

void GuideManager::setOverlaysVisible(bool visible)
{
    if (m_guideLayer) {
        m_guideLayer->setVisible(visible);
    }
    if (m_touchLayer) {
        m_touchLayer->setVisible(visible);
    }
}

void GuideManager::nextStep()
{
    if (!m_GuideData) {
        return;
    }
    // Whoever ends the step early must also stop its timer, or the following step would be ended
    // by it.
    cancelStepEnd();
    m_ISDelayNext = false;
    // Undoes the hiding done by a delay or by display types 3 and 4 before the next step is shown.
    setOverlaysVisible(true);
    // Posted before the index moves, so observers receive the step that ends.
    post(GuideStep::kStepFinishMsg, getCurrentStep());
    ++m_CurrentIndex;
    if (m_CurrentIndex < static_cast<int>(m_GuideData->getStep()->count())) {
        startGuideStep();
        return;
    }
    endGuide();
}

void GuideManager::endGuide()
{
    // The index is now past the last step, for example 8 of 8, and recoverGuide maps that to the
    // last step's restore codes.
    updateToDataBase();
    // Read before setGuideData gives up the guide.
    const int guideId = m_GuideData->getID();
    // A chained guide below does not pass through isNewGuide, so its first step has to be selected
    // here.
    m_CurrentIndex = 0;
    InterfaceManager::pushEvent("tutorial", std::to_string(guideId));
    setGuideData(nullptr);
    removeOverlays();
    engine::ScrollSwitch::setEnabled(true);
    m_ISGuiding = false;
    ++m_GuideDataIndex;
    if (m_GuideDataIndex >= static_cast<int>(guides()->count())) {
        return;
    }
    GuideData* next = static_cast<GuideData*>(guides()->objectAtIndex(m_GuideDataIndex));
    // Only the direct successor in the table is tried. Other guides wait for the next judgeGuide
    // call.
    if (next->getTriggerType() == 13) {
        setGuideData(next);
        startGuideStep();
    }
}

void GuideManager::delayNextStep()
{
    m_ISDelayNext = true;
    // Hiding the guide layer also makes it ignore further button clicks during the wait; nextStep
    // shows it again.
    showGuideLayer(false);
    if (const GuideStep* step = getCurrentStep()) {
        Log::sharedLog()->logInfo(3, "GuideManager: step %d waits %d ms", step->getCode(), step->getStepEndValue());
        endStepLater(step);
    }
}

void GuideManager::showGuideLayer(bool show)
{
    // While m_ISRequest is set the overlays stay hidden even when asked to show. m_ISShow keeps
    // what was asked for.
    setOverlaysVisible(show && !m_ISRequest);
    m_ISShow = show;
}

void GuideManager::trankStep(GuideStep* step)
{
    const int type = DataManager::shareDataManager()->getGuideType();
    // The type is an index into s_guideConfig, so values outside 0 to 3 are not reported.
    if (type < 0 || type > 3) {
        return;
    }
    const strGuideConfig config(s_guideConfig[type]);
    engine::Dictionary* details = engine::Dictionary::create();
    details->setObject(engine::Integer::create(step->getCode()), "guide_step_id");
    EventInfo(config.stepTable, std::to_string(step->getCode()), 1).trank(details);
}

void GuideManager::endStepLater(const GuideStep* step)
{
    // Milliseconds become seconds, 1500 giving 1.5; a negative value counts as no wait.
    const float seconds = static_cast<float>(std::max(0, step->getStepEndValue())) / 1000.0f;
    cancelStepEnd();
    // The wait is passed as the start delay with no repeats, so the selector fires once.
    scheduler()->scheduleSelector(schedule_selector(GuideManager::onStepEndDue), this, 0, 0, seconds, false);
}

void GuideManager::cancelStepEnd()
{
    scheduler()->unscheduleSelector(schedule_selector(GuideManager::onStepEndDue), this);
}

void GuideManager::onStepEndDue(float)
{
    // Needed although nextStep cancels too, because nextStep returns before that when there is no
    // current guide.
    cancelStepEnd();
    nextStep();
}
