/*
 * Pauses a running battle from the HUD and checks what the pause screen freezes, switches and
 * gives back. SetUp leaves each test with the screen open and the battle stopped. The presenter
 * keeps the set of action targets it paused, and going on resumes them, closes the screen and
 * clears the stop flag. The music and sound switches write game data, audio volume and stored
 * settings together, so the tests compare all of these with the state read beforehand.
 */
#include "engine/actions/MoveBy.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Set.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/storage/UserDefault.h"
#include "game/battle/FightControlLayer.h"
#include "game/battle/screens/VZGamePausePresenter.h"
#include "game/battle/screens/VZGamePauseView.h"
#include "game/common/VZLanguage.h"
#include "game/ui/screens/UIObject.h"
#include "tests/game/battle/MissionRun.h"

namespace {

using battletest::MissionRun;

// The pause screen over a running story battle, opened by the HUD's pause button.
class PauseScreen : public MissionRun {
protected:
    void SetUp() override
    {
        // The base fixture has to be set up before a mission can be entered. The HUD is the screen
        // with id 0, and its own callback opens the pause screen, so the tests take the same path
        // as the button.
        MissionRun::SetUp();
        ASSERT_TRUE(enter(1, "101", {"1002", "1003"}));
        screenOf<FightControlLayer>(ui()->getUIObject(0))->onPauseCallBack(nullptr, engine::ControlEventTouchUpInside);
        ASSERT_NE(pause(), nullptr);
    }

    static VZGamePauseView* pause() { return screenOf<VZGamePauseView>(ui()->getUIObject(VZGamePauseView::kUiId)); }
    static engine::ActionManager* actions() { return engine::Director::getInstance()->getActionManager(); }
    static engine::SimpleAudioEngine* audio() { return engine::SimpleAudioEngine::getInstance(); }
};

TEST_F(PauseScreen, StopsTheBattleAndResumesExactlyWhatItPaused)
{
    EXPECT_TRUE(VZMission::currentMission()->getStopGame());
    engine::Set* paused = pause()->getPresenter()->getPausedTargets();
    ASSERT_NE(paused, nullptr);
    ASSERT_GT(paused->count(), 0u) << "the battle's animations stand still";
    auto* target = static_cast<engine::Node*>(*paused->begin());
    // Going on closes the screen that owns the set, so the target is held here to be asked about
    // again afterwards.
    target->retain();
    EXPECT_TRUE(actions()->isTargetPaused(target));
    // This node starts its action after the pause was taken, so it is not among the paused
    // targets. It has to move while the screen is open and still be running after the resume.
    engine::Node* late = engine::Node::create();
    m_engine.scene()->addChild(late);
    late->runAction(engine::MoveBy::create(1, engine::Point(30, 0)));
    m_engine.step(3);
    EXPECT_GT(late->getPositionX(), 0) << "an action started on the open screen runs";

    pause()->getPresenter()->onGoOn(nullptr, engine::ControlEventTouchUpInside);
    EXPECT_FALSE(ui()->hasUIObject(VZGamePauseView::kUiId));
    EXPECT_FALSE(VZMission::currentMission()->getStopGame());
    EXPECT_FALSE(actions()->isTargetPaused(target));
    EXPECT_FALSE(actions()->isTargetPaused(late));
    target->release();
}

TEST_F(PauseScreen, TheSwitchesSetTheVolumesAndTheirSettings)
{
    VZGamePausePresenter* presenter = pause()->getPresenter();
    // Expectations follow from the state found, so the test works whichever way the switch stands.
    // With music on at first, the setting becomes false, the volume 0 and the label offers to turn
    // it on.
    const bool music = data()->getISBGMusic();
    presenter->onMusic(nullptr, engine::ControlEventTouchUpInside);
    EXPECT_EQ(data()->getISBGMusic(), !music);
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), music ? 0.0f : 1.0f);
    // The old value is passed as the default. If the switch stored nothing, the old value would
    // come back and the check would fail.
    EXPECT_EQ(engine::UserDefault::getInstance()->getBoolForKey("USER_DEFUALT_KEY_APP_ISMUSIC", music), !music);
    EXPECT_EQ(pause()->getLabMusic()->getString(), VZLanguage::share()->getString(music ? "开启音乐" : "关闭音乐"));

    const bool sound = data()->getISSoundEffect();
    presenter->onSound(nullptr, engine::ControlEventTouchUpInside);
    EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), sound ? 0.0f : 1.0f);
    EXPECT_EQ(engine::UserDefault::getInstance()->getBoolForKey("USER_DEFUALT_KEY_APP_ISEFFECT", sound), !sound);

    // Resuming must not put the music back to full volume when it was switched off here.
    presenter->onGoOn(nullptr, engine::ControlEventTouchUpInside);
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), music ? 0.0f : 1.0f) << "the music resumes at that volume";
}

TEST_F(PauseScreen, QuitLeavesForTheCity)
{
    pause()->getPresenter()->onQuit(nullptr, engine::ControlEventTouchUpInside);
    EXPECT_EQ(root()->getCurrentStatus(), kGameSceneStatusCity);
}

TEST_F(PauseScreen, OpensOnceWhoeverAsks)
{
    UIObject* first = ui()->getUIObject(VZGamePauseView::kUiId);
    ui()->showUIById(VZGamePauseView::kUiId, nullptr);
    // The same pointer means that the second request kept the open screen and did not build
    // another one over it.
    EXPECT_EQ(ui()->getUIObject(VZGamePauseView::kUiId), first);
}

} // namespace
