/*
 * Sends the app delegate to the background and back and checks what changes: frame animation, the
 * server time flag, two posted events and the music. The fixture's listener records the events in
 * order, while musicAfterComingBack() makes a full round trip and reports the file playing
 * afterwards, if there is one.
 */
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/core/NotificationCenter.h"
#include "game/app/EntroScene.h"
#include "game/data/hub/DataManager.h"
#include "tests/game/startup/StartupFixture.h"

#include <string>
#include <vector>

using startuptest::StartupTest;

namespace {

class LifecycleTest : public StartupTest {
protected:
    LifecycleTest()
    {
        m_listener = engine::Node::create();
        m_listener->retain();
        for (const char* name : {"EVENT_COME_TO_BACKGROUND_GAME", "EVENT_COME_TO_FOREGROUND_GAME"}) {
            engine::NotificationCenter::getInstance()->addObserver(
                m_listener, [this, name](engine::Ref*) { m_posted.push_back(name); }, name, nullptr);
        }
    }
    ~LifecycleTest() override
    {
        // The observers capture this, so they must be gone before the fixture is; otherwise a
        // later post would reach a dead object.
        engine::NotificationCenter::getInstance()->removeAllObservers(m_listener);
        m_listener->release();
    }

    std::string musicAfterComingBack()
    {
        // Stopped first, so whatever plays afterwards was started by the round trip.
        engine::SimpleAudioEngine::getInstance()->stopBackgroundMusic(true);
        m_delegate.applicationDidEnterBackground();
        m_delegate.applicationWillEnterForeground();
        engine::SimpleAudioEngine* audio = engine::SimpleAudioEngine::getInstance();
        return audio->isBackgroundMusicPlaying() ? audio->getBackgroundMusicFile() : "";
    }

    AppDelegate m_delegate;
    engine::Node* m_listener;
    std::vector<std::string> m_posted;
};

} // namespace

TEST_F(LifecycleTest, BackgroundStopsTheFramesAndForgetsTheServerTime)
{
    engine::Director* director = engine::Director::getInstance();
    director->startAnimation();
    // Set beforehand so that the false below proves the clearing.
    DataManager::shareDataManager()->setHasServerTime(true);
    m_delegate.applicationDidEnterBackground();
    EXPECT_FALSE(director->isAnimating());
    EXPECT_FALSE(DataManager::shareDataManager()->getHasServerTime());
    m_delegate.applicationWillEnterForeground();
    EXPECT_TRUE(director->isAnimating());
    EXPECT_EQ(m_posted, (std::vector<std::string>{"EVENT_COME_TO_BACKGROUND_GAME", "EVENT_COME_TO_FOREGROUND_GAME"}));
}

TEST_F(LifecycleTest, MusicOnComingBackFollowsTheIntroAndTheCity)
{
    returningPlayer();
    root();
    // Silence before the intro has finished, music.mp3 once it has, and mainbg.mp3 when the city
    // is loaded.
    EXPECT_EQ(musicAfterComingBack(), "");
    g_EntroFinish = true;
    EXPECT_EQ(musicAfterComingBack(), "music.mp3");
    stepToLoading();
    ASSERT_TRUE(stepUntilLoaded());
    ASSERT_NE(root()->getChildByTag(5), nullptr);
    EXPECT_EQ(musicAfterComingBack(), "mainbg.mp3");
}
