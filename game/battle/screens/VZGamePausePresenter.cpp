/*
 * Freezes the battle while the pause screen is shown and answers its buttons. onEnter() and
 * onExit() form a pair: what the first pauses, the second resumes, with m_pausedTargets carrying
 * the paused actions between them. The continue and quit handlers resume nothing themselves. The
 * two switches flip a value in DataManager and call updateInfo(), which brings the pictures,
 * captions, volumes and stored settings in line with it.
 */
#include "game/battle/screens/VZGamePausePresenter.h"

#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Set.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/ext/ControlButton.h"
#include "engine/scene/LabelTTF.h"
#include "engine/storage/UserDefault.h"
#include "game/battle/screens/VZGamePauseView.h"
#include "game/battle/VZMission.h"
#include "game/battle/VZResultManager.h"
#include "game/common/VZLanguage.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/BattleHooks.h"
#include "game/data/hub/DataManager.h"
#include "game/host/InterfaceManager.h"
#include "game/ui/widgets/CodeViewNodes.h"
#include "game/ui/screens/UIManager.h"

VZGamePausePresenter* VZGamePausePresenter::create(VZGamePauseView* view)
{
    auto* presenter = new VZGamePausePresenter();
    // A plain pointer without a retain. The view retains the presenter, so a retain in return
    // would form a cycle and neither would be freed.
    presenter->m_view = view;
    presenter->autorelease();
    return presenter;
}

VZGamePausePresenter::VZGamePausePresenter()
{
    VZLeakUtils::share()->addClass("VZGamePausePresenter");
}

VZGamePausePresenter::~VZGamePausePresenter()
{
    // Drops the set if the presenter dies without an onExit(); otherwise it is already null here.
    engine::assignRetained(m_pausedTargets, static_cast<engine::Set*>(nullptr));
    VZLeakUtils::share()->removeClass("VZGamePausePresenter");
}

void VZGamePausePresenter::tick(float) {}

// Claiming the touch works together with the swallow flag passed in onEnter(): with both,
// delegates later in the order do not get it.
bool VZGamePausePresenter::ccTouchBegan(engine::Touch*, engine::TouchEvent*)
{
    return true;
}

void VZGamePausePresenter::ccTouchMoved(engine::Touch*, engine::TouchEvent*) {}
void VZGamePausePresenter::ccTouchEnded(engine::Touch*, engine::TouchEvent*) {}
void VZGamePausePresenter::ccTouchCancelled(engine::Touch*, engine::TouchEvent*) {}

void VZGamePausePresenter::initWithView(VZGamePauseView* view)
{
    m_view = view;
    // The close cross and the continue button share one handler, so both leave the pause in the
    // same way.
    onRelease(view->getBtnClose(), this, cccontrol_selector(VZGamePausePresenter::onGoOn));
    onRelease(view->getBtnGoOn(), this, cccontrol_selector(VZGamePausePresenter::onGoOn));
    onRelease(view->getBtnQuit(), this, cccontrol_selector(VZGamePausePresenter::onQuit));
    onRelease(view->getBtnMusic(), this, cccontrol_selector(VZGamePausePresenter::onMusic));
    onRelease(view->getBtnSound(), this, cccontrol_selector(VZGamePausePresenter::onSound));
    // Needs the view's buttons and labels, so they must exist before initWithView() is called. It
    // also replaces the "off" look they were created with.
    updateInfo();
}

void VZGamePausePresenter::onEnter()
{
    engine::Director* director = engine::Director::getInstance();
    director->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
    // Keeps the targets this call has paused. Resuming from this set, not resuming everything,
    // leaves alone an action that was paused for another reason.
    engine::assignRetained(m_pausedTargets, director->getActionManager()->pauseAllRunningActions());
    engine::SimpleAudioEngine::getInstance()->pauseBackgroundMusic();
    engine::SimpleAudioEngine::getInstance()->pauseAllEffects();
    // The screen can also open without a current mission; then just the actions and sounds are
    // paused.
    if (VZMission* mission = VZMission::currentMission()) {
        mission->setStopGame(true);
    }
}

void VZGamePausePresenter::onExit()
{
    engine::Director* director = engine::Director::getInstance();
    director->getTouchDispatcher()->removeDelegate(this);
    // Null if the screen leaves without having entered. Clearing it after use keeps a second exit
    // from resuming the same targets again and lets go of the nodes in it.
    if (m_pausedTargets) {
        director->getActionManager()->resumeTargets(m_pausedTargets);
        engine::assignRetained(m_pausedTargets, static_cast<engine::Set*>(nullptr));
    }
    engine::SimpleAudioEngine::getInstance()->resumeBackgroundMusic();
    engine::SimpleAudioEngine::getInstance()->resumeAllEffects();
    if (VZMission* mission = VZMission::currentMission()) {
        mission->setStopGame(false);
    }
}

void VZGamePausePresenter::onGoOn(engine::Ref*, engine::ControlEvent)
{
    // Asks for the removal of the screen and no more; actions, sounds and battle resume in
    // onExit() when the view leaves the stage.
    UIManager::shareManager()->removeUIByID(VZGamePauseView::kUiId);
}

void VZGamePausePresenter::onQuit(engine::Ref*, engine::ControlEvent)
{
    VZResultManager::shareManager()->returnMainCity();
    BattleHooks& battle = BattleHooks::shared();
    // The return above happens in either case; enterMainCity() follows it when isBlueFight() holds
    // and the host is connected.
    if (battle.isBlueFight() && InterfaceManager::isConnectHost()) {
        battle.enterMainCity();
    }
}

void VZGamePausePresenter::onMusic(engine::Ref*, engine::ControlEvent)
{
    DataManager* data = DataManager::shareDataManager();
    // Flips the stored value first, since updateInfo() reads it back. With music on, a tap stores
    // false, and the refresh shows BTN15, the caption "开启音乐" and volume 0.
    data->setISBGMusic(!data->getISBGMusic());
    updateInfo();
}

void VZGamePausePresenter::onSound(engine::Ref*, engine::ControlEvent)
{
    DataManager* data = DataManager::shareDataManager();
    data->setISSoundEffect(!data->getISSoundEffect());
    updateInfo();
}

void VZGamePausePresenter::updateInfo()
{
    DataManager* data = DataManager::shareDataManager();
    VZLanguage* texts = VZLanguage::share();
    const bool music = data->getISBGMusic();
    const bool sound = data->getISSoundEffect();
    setButtonImage(m_view->getBtnMusic(), music ? "battle/ui_battle_BTN16.png" : "battle/ui_battle_BTN15.png");
    // The caption names what the next tap does, not the present state: with music on it reads
    // "关闭音乐", turn the music off.
    m_view->getLabMusic()->setString(texts->getString(music ? "关闭音乐" : "开启音乐"));
    setButtonImage(m_view->getBtnSound(), sound ? "battle/ui_battle_BTN18.png" : "battle/ui_battle_BTN17.png");
    m_view->getLabSound()->setString(texts->getString(sound ? "关闭音效" : "开启音效"));
    engine::SimpleAudioEngine* audio = engine::SimpleAudioEngine::getInstance();
    // Off means volume 0, not a stopped track, so onExit() can resume the music without asking
    // about the switch and it stays silent.
    audio->setBackgroundMusicVolume(music ? 1.0f : 0.0f);
    audio->setEffectsVolume(sound ? 1.0f : 0.0f);
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // The keys must stay letter for letter as they are; under a changed key, choices saved earlier
    // would not be found.
    settings->setBoolForKey("USER_DEFUALT_KEY_APP_ISMUSIC", music);
    settings->setBoolForKey("USER_DEFUALT_KEY_APP_ISEFFECT", sound);
    // Writes the settings out now, so the choice outlasts an app that is killed soon after.
    settings->flush();
}
