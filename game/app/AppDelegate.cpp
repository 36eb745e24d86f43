/*
 * Starts the game and carries it through pauses. Launch sets the frame interval, design size and
 * search paths before it runs the first scene. Going to the background writes the save journal,
 * notifies listeners and stops animation and sound; coming back notifies listeners first, then
 * restarts both and picks a music track if none is playing.
 */
#include "game/app/AppDelegate.h"

#include "engine/assets/FileUtils.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Console.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/platform/GLView.h"
#include "game/app/EntroScene.h"
#include "game/app/VZGameScene.h"
#include "game/common/Log.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/SaveJournal.h"

namespace {

const float kStageWidth = 960.0f;
const float kStageHeight = 640.0f;
// The touch-trail layer, which only the main city adds to the root layer.
const int kTouchTrailTag = 5;

} // namespace

AppDelegate::AppDelegate()
{
    // Paired with removeClass() in the destructor; both must pass the same name.
    VZLeakUtils::share()->addClass("AppDelegate");
}

AppDelegate::~AppDelegate()
{
    VZLeakUtils::share()->removeClass("AppDelegate");
}

// Gives a size with the frame's aspect ratio that is never smaller than the stage, extending only
// the longer direction. A 1920 by 1080 frame compares 2 with 1.69 and gives about 1138 by 640; a
// 1024 by 768 frame compares 1.07 with 1.2 and gives 960 by 720. Both arguments must be above
// zero.
engine::Size AppDelegate::designSizeFor(float width, float height)
{
    if (width / kStageWidth > height / kStageHeight) {
        return engine::Size(width * kStageHeight / height, kStageHeight);
    }
    return engine::Size(kStageWidth, height * kStageWidth / width);
}

const std::vector<std::string>& AppDelegate::searchPaths()
{
    static const std::vector<std::string> paths = {"ui", "uiPng", "data", "data/db", "sound",
        "sound/mission/", "sound/role/UI/", "test", "scene", "data/scene", "data/role", "skill_icon",
        "ui/mission", "ui/recharge", "ui/endmodeUI", "ui/endmodeUI/Country", "ui/FreeReward", "newRes",
        "newRes/ui", "newRes/ui/hero_res", "newRes/ui/endless", "newRes/ui/libao", "newRes/ui/shop",
        "newRes/ui/arena", "newRes/ui/GeneralMaterial", "newRes/ui2", "newRes/ui/adMode",
        "pack_android/roleanimate", "pack_android/data/scene_res", "pack_android/shaders",
        "pack_android/items"};
    return paths;
}

bool AppDelegate::applicationDidFinishLaunching()
{
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = engine::GLView::getInstance();
    director->setAnimationInterval(1.0 / 30);
    const engine::Size frame = view->getFrameSize();
    const engine::Size design = designSizeFor(frame.width, frame.height);
    // The design size already has the frame's proportions, so ShowAll fills the screen without
    // bars.
    view->setDesignResolutionSize(design.width, design.height, engine::ResolutionPolicy::ShowAll);
    // Done before the first scene is created, so that files it loads can be found through these
    // folders.
    for (const std::string& path : searchPaths()) {
        engine::FileUtils::getInstance()->addSearchPath(path);
    }
    Log::sharedLog()->logInfo(3, "AppDelegate::applicationDidFinishLaunching()");
    director->runWithScene(EntroScene::scene());
    engine::SimpleAudioEngine::getInstance()->resumeBackgroundMusic();
    engine::SimpleAudioEngine::getInstance()->resumeAllEffects();
    return true;
}

void AppDelegate::applicationDidEnterBackground()
{
    engine::Console::log("AppDelegate::applicationDidEnterBackground()");
    DataManager::shareDataManager()->setHasServerTime(false);
    // A phone may be switched off while the game waits in the background.
    SaveJournal::writeThrough();
    // Listeners run while animation and sound are still on, and after the journal has been
    // written.
    engine::NotificationCenter::getInstance()->postNotification("EVENT_COME_TO_BACKGROUND_GAME");
    engine::Director::getInstance()->stopAnimation();
    engine::SimpleAudioEngine::getInstance()->pauseBackgroundMusic();
    engine::SimpleAudioEngine::getInstance()->pauseAllEffects();
}

void AppDelegate::applicationWillEnterForeground()
{
    engine::Console::log("AppDelegate::applicationWillEnterForeground()");
    engine::NotificationCenter::getInstance()->postNotification("EVENT_COME_TO_FOREGROUND_GAME");
    engine::Director::getInstance()->startAnimation();
    engine::SimpleAudioEngine* audio = engine::SimpleAudioEngine::getInstance();
    // Until g_EntroFinish is set, no track is chosen and the game scene is not asked for. A track
    // that still counts as playing is not restarted.
    if (g_EntroFinish && !audio->isBackgroundMusicPlaying()) {
        // The touch-trail layer serves as the sign of the main city: found, it selects mainbg.mp3,
        // otherwise music.mp3.
        const bool inCity = VZGameScene::shareGameScene()->getChildByTag(kTouchTrailTag) != nullptr;
        audio->playBackgroundMusic(inCity ? "mainbg.mp3" : "music.mp3", true);
    }
    // Runs whether or not a track was started above, undoing the pauses made on entering the
    // background.
    audio->resumeBackgroundMusic();
    audio->resumeAllEffects();
}
