/*
 * Runs the intro as a chain of steps, each one starting the next. Building the layer puts up the
 * logo and queues a timed call to StartVideo, which plays the video if its saved flag is still 0
 * and otherwise goes straight on. The end of playback, the safety timer and the skipped video all
 * lead to EntroGame, where g_EntroFinish lets only the first of them replace the scene.
 */
#include "game/app/EntroScene.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/UserDefault.h"
#include "game/app/VZGameScene.h"
#include "game/common/Log.h"
#include "game/common/VZLeakUtils.h"

// Set in EntroGame and not cleared in this code, so the handover happens once per process.
bool g_EntroFinish = false;

namespace {

const int kLogoTag = 99;
const char* const kVideoKey = "brower_morkeln_video";
const float kLogoSeconds = 1.5f;
// Ends the intro should the completion event never come.
const float kVideoSafetySeconds = 36.0f;

} // namespace

engine::Scene* EntroScene::scene()
{
    engine::Scene* scene = engine::Scene::create();
    // If the layer can't be created, the caller still gets a scene, but an empty one.
    if (EntroScene* layer = create()) {
        scene->addChild(layer);
    }
    return scene;
}

EntroScene* EntroScene::create()
{
    EntroScene* layer = new EntroScene();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

EntroScene::EntroScene()
{
    VZLeakUtils::share()->addClass("EntroScene");
    // The intro is set going from the constructor, so the logo and its timer are already in place
    // when create() calls init().
    finish();
}

EntroScene::~EntroScene()
{
    VZLeakUtils::share()->removeClass("EntroScene");
}

void EntroScene::finish()
{
    Log::sharedLog()->logInfo(3, "EntroScene::finish()-1");
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    Log::sharedLog()->logInfo(3, "EntroScene::finish()-2");
    engine::Sprite* logo = engine::Sprite::create("entro_logo2.png");
    if (logo) {
        logo->setAnchorPoint(engine::Point(0.5f, 0.5f));
        logo->setPosition(engine::Point(win.width / 2, win.height / 2));
        logo->setTag(kLogoTag);
        addChild(logo);
    }
    Log::sharedLog()->logInfo(3, "EntroScene::finish()-3");
    // The timer runs on the logo, or on the layer when the image failed to load, so a missing
    // picture doesn't stop the intro. Removing the logo in VideoPlayerCallback does no harm,
    // because the delay has run out by then.
    engine::Node* timerHolder = logo ? static_cast<engine::Node*>(logo) : this;
    timerHolder->runAction(engine::Sequence::createWithTwoActions(engine::DelayTime::create(kLogoSeconds),
        engine::CallFunc::create(this, callfunc_selector(EntroScene::StartVideo))));
    Log::sharedLog()->logInfo(3, "EntroScene::finish()-4");
}

void EntroScene::StartVideo()
{
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    if (settings->getIntegerForKey(kVideoKey, 0) == 0) {
        // Set before playback so that an interrupted intro is never shown again.
        settings->setIntegerForKey(kVideoKey, 1);
        VideoPlayer* player = VideoPlayer::create();
        if (player && VideoPlayer::supportVideo()) {
            const engine::Size win = engine::Director::getInstance()->getWinSize();
            player->setFileName("video/morkel.mp4");
            player->setPosition(engine::Point(win.width / 2, win.height / 2));
            player->setAnchorPoint(engine::Point(0.5f, 0.5f));
            player->setFullScreenEnabled(true);
            player->addEventListener(this, static_cast<VideoPlayer::ccVideoPlayerCallback>(&EntroScene::VideoPlayerCallback));
            player->play();
            addChild(player);
            scheduleOnce(schedule_selector(EntroScene::scheduleVideo), kVideoSafetySeconds);
            return;
        }
    }
    // Reached when the video was shown before, or when no player is available.
    EntroGame();
}

void EntroScene::VideoPlayerCallback(engine::Ref*, VideoPlayer::EventType event)
{
    // The logo stays up until playback really starts, which covers the player's loading time.
    if (event == VideoPlayer::PLAYING) {
        removeChildByTag(kLogoTag);
    } else if (event == VideoPlayer::COMPLETED) {
        EntroGame();
    }
}

void EntroScene::scheduleVideo(float)
{
    EntroGame();
}

void EntroScene::EntroGame()
{
    // The completion event and the safety timer may both come before the scene changes.
    if (g_EntroFinish) {
        return;
    }
    g_EntroFinish = true;
    engine::Director::getInstance()->replaceScene(VZGameScene::scene());
}
