/*
 * Plays the game from its main scene through a first battle, without a person at the controls.
 * Each pass of the loop in `play` first sits out any loading screen, then either taps where the
 * running tutorial step wants a tap or lets the pilot act, and finally steps the engine. The
 * caller's `look` sees the game at regular passes and just before each tutorial tap. The
 * constructor has to come first, since it sets the locale, hooks, sample package and manual clock
 * that the run relies on.
 */
#include "tests/game/gallery/FirstBattle.h"

#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/ext/ControlButton.h"
#include "engine/scene/Scene.h"
#include "game/app/VZGameScene.h"
#include "game/battle/VZMission.h"
#include "game/city/GuideLayer.h"
#include "game/city/GuideManager.h"
#include "game/city/GuideMessageLayer.h"
#include "game/city/GuideRewardLayer.h"
#include "game/city/VZGuideFunctionView.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"
#include "tests/support/SampleGame.h"
#include "tests/support/WorkerWait.h"

#include <cstdlib>

namespace {

// Frames a battle with its tutorial may take, and how often the look sees it.
constexpr int kMaxFrames = 12000;
constexpr int kLookEvery = 10;
// Frames a popped-in screen takes to reach its place, and a line to be uncovered.
constexpr int kSettle = 20;
constexpr int kLoadingUi = 2;

VZMissionManager* battle()
{
    VZMission* mission = VZMission::currentMission();
    return mission ? mission->getMissionManager() : nullptr;
}

template <typename Screen>
Screen* openScreen(int id)
{
    return screenOf<Screen>(UIManager::shareManager()->getUIObject(id));
}

} // namespace

FirstBattle::FirstBattle(const char* locale)
{
    // The 1 replaces a value already in the environment, and the setting holds for the whole
    // process.
    setenv("LC_ALL", locale, 1);
    qvtest::connectGameHooks();
    qvtest::useSamplePackage(m_writable.path());
    m_engine.useManualClock(1766800000000LL);
}

bool FirstBattle::play(const std::function<void()>& look)
{
    m_engine.scene()->addChild(VZGameScene::shareGameScene());
    bool battled = false;
    for (int frame = 0; frame < kMaxFrames; ++frame) {
        // Stays true once a mission has had a manager, so screen 1 ends the run only after a
        // battle, even if the mission is gone by then.
        battled = battled || battle();
        if (battled && UIManager::shareManager()->hasUIObject(1)) {
            return true;
        }
        waitForLoading();
        if (frame % kLookEvery == 0) {
            look();
        }
        engine::Point at;
        if (tutorialTap(at)) {
            look();
            tap(at);
        } else {
            m_pilot.beforeStep(frame, battle());
        }
        m_engine.step();
    }
    // The passes ran out before screen 1 followed a battle.
    return false;
}

// The loading screen decodes its pictures on the loader's worker, in real time.
void FirstBattle::waitForLoading()
{
    UIManager* ui = UIManager::shareManager();
    if (ui->hasUIObject(kLoadingUi)) {
        qvtest::stepUntilAnswered(m_engine, [ui] { return !ui->hasUIObject(kLoadingUi); }, 30);
    }
}

// While a tutorial step runs the pilot rests; once what the step shows has settled, where to tap.
bool FirstBattle::tutorialTap(engine::Point& at)
{
    GuideManager* guide = GuideManager::shareManager();
    if (!guide->getISGuiding() || !guide->getCurrentStep()) {
        m_shownFor = 0;
        return false;
    }
    // Counts passes since the last tap or the start of guiding: the first 19 return here without
    // asking for a target, and from the 20th on the tap goes out as soon as there is one.
    if (++m_shownFor < kSettle || !tutorialTarget(at)) {
        return false;
    }
    m_shownFor = 0;
    return true;
}

// The first open screen in this order decides alone: if it isn't ready the answer is false, and
// the highlight beneath isn't tried.
bool FirstBattle::tutorialTarget(engine::Point& at)
{
    if (GuideMessageLayer* dialogue = openScreen<GuideMessageLayer>(GuideMessageLayer::kUiId)) {
        at = engine::Point(480, 320);
        return !dialogue->getActioning();
    }
    if (GuideRewardLayer* reward = openScreen<GuideRewardLayer>(GuideRewardLayer::kUiId)) {
        return centreOf(reward->getConfirmButton(), at);
    }
    if (VZGuideFunctionView* popup = openScreen<VZGuideFunctionView>(VZGuideFunctionView::kUiId)) {
        return centreOf(popup->getBtnClick(), at);
    }
    GuideLayer* layer = GuideManager::shareManager()->getGuideLayer();
    if (!layer || layer->getActioning() || layer->getHighlightRect().size.width <= 0) {
        return false;
    }
    const engine::Rect& rect = layer->getHighlightRect();
    at = layer->convertToWorldSpace(engine::Point(rect.getMidX(), rect.getMidY()));
    return true;
}

// Steps the engine between press and release, so a pass of `play` that taps advances it twice.
void FirstBattle::tap(const engine::Point& at)
{
    engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
    touches->touchBegan(1, at);
    m_engine.step();
    touches->touchEnded(1, at);
}

bool FirstBattle::centreOf(const engine::ControlButton* button, engine::Point& at)
{
    if (!button) {
        return false;
    }
    // A node's position is in its parent's space, so the parent does the conversion.
    at = button->getParent()->convertToWorldSpace(button->getPosition());
    return true;
}
