/*
 * Shows a turning picture while a queue of images loads, then lets the mission go on. Names arrive
 * through LoadingQueueSeam between onEnter and onExit, and ansyStart requests all of them at once,
 * without batches. The last callback registers the sprite frames, resumes the mission and removes
 * the layer. The queue has to be complete before ansyStart, because the callbacks are counted
 * against its size.
 */
#include "game/app/LoadingMissionLayer.h"

#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/scene/Sprite.h"
#include "game/battle/VZMission.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/LoadingQueueSeam.h"

LoadingMissionLayer* LoadingMissionLayer::create()
{
    return engine::createWithInit<LoadingMissionLayer>();
}

LoadingMissionLayer::LoadingMissionLayer()
{
    VZLeakUtils::share()->addClass("LoadingMissionLayer");
}

LoadingMissionLayer::~LoadingMissionLayer()
{
    VZLeakUtils::share()->removeClass("LoadingMissionLayer");
}

bool LoadingMissionLayer::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // If the picture is missing, the layer still loads its images, just without a spinner.
    if (engine::Sprite* spinner = engine::Sprite::create("ui/loadC.png")) {
        spinner->setAnchorPoint(engine::Point(0.5f, 0.5f));
        spinner->setPosition(engine::Point(win.width / 2, win.height / 2));
        spinner->runAction(engine::RepeatForever::create(engine::RotateBy::create(2.0f, 360)));
        addChild(spinner, 100, 100);
    }
    return true;
}

void LoadingMissionLayer::onEnter()
{
    engine::Layer::onEnter();
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, -129, false);
    // The extension is dropped because ansyStart adds ".png" to each name itself. The callback
    // holds a bare pointer to this layer, which onExit clears.
    LoadingQueueSeam::setQueue(LoadingQueueSeam::kMissionLoadingUi,
        [this](const std::string& name, const std::string&) { pushImageRes(name); });
}

void LoadingMissionLayer::onExit()
{
    LoadingQueueSeam::setQueue(LoadingQueueSeam::kMissionLoadingUi, nullptr);
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    engine::Layer::onExit();
}

void LoadingMissionLayer::pushImageRes(const std::string& name)
{
    m_queue.push_back(name);
}

void LoadingMissionLayer::ansyStart()
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    for (const std::string& name : m_queue) {
        engine::TextureCache::getInstance()->addImageAsync(files->fullPathForFilename(name + ".png"), this,
            callfuncO_selector(LoadingMissionLayer::onAddImageCallBack));
    }
}

void LoadingMissionLayer::onAddImageCallBack(engine::Ref*)
{
    ++m_loadedCount;
    // With three names the first two callbacks stop here and the third does the rest.
    if (m_loadedCount < static_cast<int>(m_queue.size())) {
        return;
    }
    engine::FileUtils* files = engine::FileUtils::getInstance();
    for (const std::string& name : m_queue) {
        engine::Texture2D* texture =
            engine::TextureCache::getInstance()->textureForKey(files->fullPathForFilename(name + ".png"));
        if (texture && files->isFileExist(files->fullPathForFilename(name + ".plist"))) {
            engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(name + ".plist", texture);
        }
    }
    if (VZMission* mission = VZMission::currentMission()) {
        // The sprite frames are registered before this point, and reLife is called before the stop
        // is lifted.
        mission->reLife();
        mission->setStopGame(false);
    }
    // Kept last, since leaving the parent can release this layer.
    removeFromParentAndCleanup(true);
}
