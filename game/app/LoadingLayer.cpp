/*
 * Runs the loading screen as a chain of timed and asynchronous steps, with the status read in init
 * choosing the branch at each stage. init builds the widgets and starts an opening that ends in
 * the kTrainInDone notification. File names reach m_queue through LoadingQueueSeam while the layer
 * is entered. startLoading then feeds them to the texture cache in batches, loadPlist registers
 * their sprite frames, and loadResEnd starts the mission where the status asks for it. Both
 * endings lead to postTrain2Finish, which closes the screen. The queue should be filled before
 * startLoading, because its size is the total that the callbacks count towards.
 */
#include "game/app/LoadingLayer.h"

#include "engine/armature/Armature.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Integer.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/TouchGroup.h"
#include "game/app/VZGameScene.h"
#include "game/battle/VZMission.h"
#include "game/common/Log.h"
#include "game/common/StringUtils.h"
#include "game/common/TimeUtils.h"
#include "game/common/VZLanguage.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/tables/LoadingAlertData.h"
#include "game/data/tables/LoadingAlertItemData.h"
#include "game/data/LoadingQueueSeam.h"
#include "game/ui/animation/ArmatureDataExt.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"

#include <cstdlib>

namespace {

const int kBatchSize = 10;
const int kTrainInPercent = 30;
const int kUiCity = 1;
const int kUiLoading = 2;
const int kUiMenu = 3;
const char* const kTrainInDone = "ui_main_trainloading_01";

// Statuses 1 and 5 are the ones that open with the train-in animation and start from a clear
// backdrop.
bool isBattleFromCity(int status)
{
    return status == 1 || status == 5;
}

// Statuses 8 to 11 share the ending of 1 and 5 (mission start and train-out) but not their
// opening. Status 6 also starts the mission, yet is left out because loadResEnd gives it a branch
// without the train-out.
bool isBattleStatus(int status)
{
    return isBattleFromCity(status) || (status >= 8 && status <= 11);
}

void hideBattleLayer(bool hide)
{
    if (VZMission* mission = VZMission::currentMission()) {
        mission->setVisible(!hide);
    }
}

} // namespace

LoadingLayer* LoadingLayer::create(engine::Ref* object)
{
    return engine::createWithInit<LoadingLayer>(object);
}

// All four data objects are created whatever the status and belong to this layer until the
// destructor deletes them; the status decides which of them are loaded and played.
LoadingLayer::LoadingLayer()
    : m_smallTrainData(new ArmatureDataExt("loading/loadingtavrel/loadingtavrel.ExportJson", "loadingtavrel",
          "loading/loadingtavrel/loadingtavrel0.png"))
    , m_trainInData(new ArmatureDataExt(
          "ui_main_trainloading_01.ExportJson", "ui_main_trainloading_01", "ui_main_trainloading_010.png"))
    , m_trainOutData(new ArmatureDataExt(
          "ui_main_trainloading_02.ExportJson", "ui_main_trainloading_02", "ui_main_trainloading_020.png"))
    , m_openingData(new ArmatureDataExt("openloading/openloading/openloading.ExportJson", "openloading",
          "openloading/openloading/openloading0.png"))
{
    VZLeakUtils::share()->addClass("LoadingLayer");
}

LoadingLayer::~LoadingLayer()
{
    delete m_smallTrainData;
    delete m_trainInData;
    delete m_trainOutData;
    delete m_openingData;
    VZLeakUtils::share()->removeClass("LoadingLayer");
}

// The base is the share already filled before the first image, and the images divide up the rest.
// With base 30 and 7 of 20 loaded, 0.35 * 70 = 24.5 is cut to 24 and the result is 54. A total of
// zero returns the base, which also avoids the division.
int LoadingLayer::percentFor(int basePercent, int loaded, int total)
{
    if (total <= 0) {
        return basePercent;
    }
    const double fraction = static_cast<double>(loaded) / total;
    return basePercent + static_cast<int>(fraction * (100 - basePercent));
}

bool LoadingLayer::init(engine::Ref* object)
{
    if (!engine::Layer::init()) {
        return false;
    }
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float w = win.width;
    const float h = win.height;
    // If the city is open, its direct child layers stop taking touches; children that are not
    // Layers fail the cast and are left as they are.
    if (UIObject* city = UIManager::shareManager()->getUIObject(kUiCity)) {
        for (engine::Node* screen : city->getLayer()->getChildren()) {
            if (engine::Layer* layer = dynamic_cast<engine::Layer*>(screen)) {
                layer->setTouchEnabled(false);
            }
        }
    }
    // A null argument or one of another type leaves the default status 2, which gets the standard
    // layout and the short timer at the end of init.
    if (engine::Integer* status = dynamic_cast<engine::Integer*>(object)) {
        m_loadingStatus = status->getValue();
    }
    // Status 6 gets only the two containers here and its own bar further down. The percent label,
    // bar head and small train stay null for it, which is why updatePercent stops after the bar.
    if (m_loadingStatus == 6) {
        m_colourLayer = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0));
        addChild(m_colourLayer, 0);
        m_touchGroup = engine::ui::TouchGroup::create();
        addChild(m_touchGroup, 1);
    } else {
        buildStandardLayout(w, h);
    }
    if (isBattleFromCity(m_loadingStatus)) {
        // Whatever mission exists stays hidden behind the loading screen until loadResEnd shows it
        // again. The menu is likewise only hidden here and removed there.
        hideBattleLayer(true);
        if (UIObject* menu = UIManager::shareManager()->getUIObject(kUiMenu)) {
            menu->setVisible(false);
        }
        // This must come after the layout is built: if the armature is missing, playArmature calls
        // onTrain1Finish at once, and that uses the backdrop and the bar.
        playArmature(m_trainInData, engine::Point(w / 2, h / 2), &LoadingLayer::onTrain1Finish);
    } else if (m_loadingStatus == 6) {
        hideBattleLayer(true);
        // The opening animation has no finish callback in this branch, so the one-second timer
        // moves the chain on, however long the animation runs.
        scheduleOnce(schedule_selector(LoadingLayer::postTrain1Finish), 1.0f);
        playArmature(m_openingData, engine::Point(w / 2, h - 354), nullptr);
        m_bar = engine::ui::LoadingBar::create();
        m_bar->loadTexture("openloading/UI_openloading1.png");
        m_bar->setPercent(0);
        m_bar->setPosition(engine::Point(w / 2, h / 2 - 202));
        m_bar->setZOrder(2);
        m_touchGroup->addWidget(m_bar);
    } else {
        // Posting the notification straight from init would come before onEnter has installed the
        // queue, so names pushed in answer to it would not reach this layer.
        scheduleOnce(schedule_selector(LoadingLayer::postTrain1Finish), 0.3f);
    }
    return true;
}

void LoadingLayer::buildStandardLayout(float w, float h)
{
    const bool transparent = isBattleFromCity(m_loadingStatus);
    // The clear backdrop of statuses 1 and 5 is made opaque by onTrain1Finish; the others start
    // with it opaque.
    m_colourLayer = engine::LayerColor::create(engine::Color4B(0, 0, 0, transparent ? 0 : 255));
    addChild(m_colourLayer, 0);
    m_loadingLabel = engine::LabelTTF::create("loading...", "Arial", 28);
    m_loadingLabel->setPosition(engine::Point(w / 2, h / 2 - 30));
    m_loadingLabel->setVisible(false);
    addChild(m_loadingLabel, 10);
    m_touchGroup = engine::ui::TouchGroup::create();
    addChild(m_touchGroup, 1);

    engine::ui::ImageView* background = engine::ui::ImageView::create();
    background->loadTexture("loading/UI_loading_BG1.png");
    background->setAnchorPoint(engine::Point(0, 0));
    background->setPosition(engine::Point(0, 0));
    // Only the width is stretched to the window: a picture 960 wide in a window of 1280 gets a
    // scale of 1.33. The check prevents a division by zero when the picture has no size.
    if (background->getContentSize().width > 0) {
        background->setScaleX(w / background->getContentSize().width);
    }
    m_touchGroup->addWidget(background);

    engine::ui::ImageView* frame = engine::ui::ImageView::create();
    frame->loadTexture("loading/UI_loading_bar1.png");
    frame->setPosition(engine::Point(w / 2, h / 2 - 202));
    frame->setZOrder(1);
    m_touchGroup->addWidget(frame);

    m_bar = engine::ui::LoadingBar::create();
    m_bar->loadTexture("loading/UI_loading_bar2.png");
    m_bar->setPercent(0);
    m_bar->setPosition(engine::Point(w / 2, h / 2 - 202));
    m_bar->setZOrder(2);
    m_touchGroup->addWidget(m_bar);

    // The frame is positioned by its centre, so half its width is taken off to find the left edge.
    // With a window of 960 and a frame 600 wide, that is 480 - 300 = 180.
    const float frameLeft = frame->getPositionX() - frame->getContentSize().width / 2;
    // The head gets no texture here; its x serves as the zero mark from which updatePercent moves
    // the small train.
    m_barHead = engine::ui::ImageView::create();
    m_barHead->setAnchorPoint(engine::Point(0, 0.5f));
    m_barHead->setPosition(engine::Point(frameLeft, h / 2 - 80));
    m_barHead->setZOrder(2);
    m_touchGroup->addWidget(m_barHead);

    m_smallTrain = m_smallTrainData->load();
    if (m_smallTrain) {
        m_smallTrain->setPosition(engine::Point(frameLeft, h / 2 - 127));
        m_touchGroup->addChild(m_smallTrain, 3);
        m_smallTrain->getAnimation()->playWithIndex(0, -1, -1, 1);
    }

    // The atlas holds 15 by 19 cells starting at '0'. The percent sign comes before '0' in ASCII
    // and so cannot be drawn from it, hence the separate picture.
    m_percentLabel = engine::LabelAtlas::create("0", "num_loading.png", 15, 19, '0');
    if (m_percentLabel) {
        m_percentLabel->setAnchorPoint(engine::Point(0.5f, 0.5f));
        m_percentLabel->setPosition(engine::Point(w / 2, h / 2 - 235));
        m_touchGroup->addChild(m_percentLabel, 20);
    }
    m_percentSign = engine::ui::ImageView::create();
    m_percentSign->loadTexture("num_loading_fuhao.png");
    m_percentSign->setAnchorPoint(engine::Point(0, 0.5f));
    m_percentSign->setZOrder(20);
    m_touchGroup->addWidget(m_percentSign);
    // Called once the bar, head, train, label and sign have been set up, so that the first call
    // puts the train and the sign in their starting places.
    updatePercent(0);
    addTip(w, h);
}

// Shows one random line of the alert table. A missing or empty table leaves the screen without a
// tip, and the count check also keeps the modulo from dividing by zero. With 5 rows, a random
// value of 12 picks row 2.
void LoadingLayer::addTip(float w, float h)
{
    LoadingAlertData* tips = DataCacheManager::shareManager()->getLoadingAlertData();
    engine::Array* rows = tips ? tips->getArrayAlerts() : nullptr;
    if (!rows || rows->count() == 0) {
        return;
    }
    auto* row = dynamic_cast<LoadingAlertItemData*>(rows->objectAtIndex(std::rand() % rows->count()));
    if (!row) {
        return;
    }
    engine::LabelTTF* tip = engine::LabelTTF::create(VZLanguage::share()->getString(row->getAlert()), "Arial", 24,
        engine::Size(w, 0), engine::TextHAlign::Center);
    tip->setColor(engine::Color3B(97, 255, 70));
    // Anchored at its top edge, so a tip that wraps onto more lines grows downwards, away from the
    // percent number.
    tip->setAnchorPoint(engine::Point(0.5f, 1));
    tip->setPosition(engine::Point(w / 2, h / 2 - 254));
    m_touchGroup->addChild(tip, 21);
}

// Plays the first animation of the data over everything else in the layer and reports its movement
// events to the given method, or to nobody when that is null.
void LoadingLayer::playArmature(ArmatureDataExt* data, const engine::Point& at,
    void (LoadingLayer::*finished)(engine::Armature*, engine::MovementEventType, const std::string&))
{
    engine::Armature* armature = data->load();
    if (!armature) {
        Log::sharedLog()->logError("LoadingLayer: an armature of the loading screen is missing");
        // A missing armature counts as a finished one, so the chain goes on and the screen does
        // not hang. The finish methods therefore have to accept a null armature.
        if (finished) {
            (this->*finished)(nullptr, engine::COMPLETE, "");
        }
        return;
    }
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    armature->setPosition(at);
    // The animation is laid out for a width of 960 and stretched sideways only: a window of 1280
    // gives 1.33, with the height unchanged.
    armature->setScaleX(win.width / 960);
    addChild(armature, 100);
    armature->getAnimation()->playWithIndex(0);
    if (finished) {
        armature->getAnimation()->setMovementEventCallFunc(
            [this, finished](engine::Armature* done, engine::MovementEventType event, const std::string& movement) {
                (this->*finished)(done, event, movement);
            });
    }
}

void LoadingLayer::onEnter()
{
    engine::Layer::onEnter();
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, true);
    // The callback holds a bare pointer to this layer, so onExit has to clear it before the layer
    // can go away.
    LoadingQueueSeam::setQueue(LoadingQueueSeam::kLoadingUi,
        [this](const std::string& name, const std::string& extension) { pushImageRes(name, extension); });
}

void LoadingLayer::onExit()
{
    LoadingQueueSeam::setQueue(LoadingQueueSeam::kLoadingUi, nullptr);
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    // These two have no finish callback to unload them, so it is done here; the train-in and
    // train-out data are unloaded when their animations complete.
    m_openingData->unload();
    m_smallTrainData->unload();
    engine::Layer::onExit();
}

// Returning true claims the touch, and with the swallow flag given in onEnter it is not passed on
// to the targeted delegates that come later in the order.
bool LoadingLayer::ccTouchBegan(engine::Touch*, engine::TouchEvent*)
{
    return true;
}

void LoadingLayer::ccTouchMoved(engine::Touch*, engine::TouchEvent*) {}

void LoadingLayer::ccTouchEnded(engine::Touch*, engine::TouchEvent*) {}

void LoadingLayer::ccTouchCancelled(engine::Touch*, engine::TouchEvent*) {}

void LoadingLayer::onTrain1Finish(engine::Armature* armature, engine::MovementEventType event, const std::string&)
{
    // The animation reports other events through the same callback; only completion moves the
    // chain on.
    if (event != engine::COMPLETE) {
        return;
    }
    if (armature) {
        armature->removeFromParentAndCleanup(true);
    }
    // The armature has left the layer by now, so its data is no longer in use here when it is
    // unloaded.
    m_trainInData->unload();
    m_colourLayer->setOpacity(255);
    // The train-in counts as the first 30 percent, so the images fill the remaining 70: half of
    // them loaded shows 65. Openings without it keep the base at 0.
    m_basePercent = kTrainInPercent;
    updatePercent(kTrainInPercent);
    scheduleOnce(schedule_selector(LoadingLayer::postTrain1Finish), 0.3f);
}

// Every opening ends here, whichever status is set. The notification carries no object, only the
// name, which is also that of the train-in armature.
void LoadingLayer::postTrain1Finish(float)
{
    engine::NotificationCenter::getInstance()->postNotification(kTrainInDone);
}

// No dot is added between the two parts, so the extension has to bring its own, as in ".png".
void LoadingLayer::pushImageRes(const std::string& name, const std::string& extension)
{
    m_queue.push_back(name + extension);
}

void LoadingLayer::startLoading()
{
    Log::sharedLog()->logInfo(3, "%s", "LoadingLayer::startLoading()");
    m_loadedCount = 0;
    m_startTime = getCurrentTime();
    // With nothing queued no callback would ever arrive to finish the loading, so the end is
    // called directly.
    if (m_queue.empty()) {
        loadResEnd();
    } else {
        ansyLoading();
    }
}

// Requests up to ten images from m_batchStart on; the index check cuts the last batch short. With
// 23 names the batches start at 0, 10 and 20, and the third asks for only 3.
void LoadingLayer::ansyLoading()
{
    m_batchCount = 0;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    for (int i = 0; i < kBatchSize; ++i) {
        const size_t index = static_cast<size_t>(m_batchStart + i);
        if (index < m_queue.size()) {
            engine::TextureCache::getInstance()->addImageAsync(files->fullPathForFilename(m_queue[index]), this,
                callfuncO_selector(LoadingLayer::onAddImageCallBack));
        }
    }
}

// Counts callbacks without looking at the texture; loadPlist is where a missing one is skipped.
void LoadingLayer::onAddImageCallBack(engine::Ref*)
{
    ++m_loadedCount;
    ++m_batchCount;
    const int total = static_cast<int>(m_queue.size());
    // The total is tested before the batch, so a full last batch does not ask for another: with 20
    // names, the 20th callback goes to loadPlist although the batch count is 10 as well.
    if (m_loadedCount >= total) {
        loadPlist();
    } else if (m_batchCount >= kBatchSize) {
        m_batchStart = m_loadedCount;
        m_batchCount = 0;
        ansyLoading();
    }
    updatePercent(static_cast<float>(percentFor(m_basePercent, m_loadedCount, total)));
}

// Runs once all images have been reported, and looks each one up by the same full path it was
// requested with.
void LoadingLayer::loadPlist()
{
    Log::sharedLog()->logInfo(3, "Asyn loading images and spend time: %lld", getCurrentTime() - m_startTime);
    m_startTime = getCurrentTime();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    for (const std::string& name : m_queue) {
        engine::Texture2D* texture = textures->textureForKey(files->fullPathForFilename(name));
        if (!texture) {
            continue;
        }
        const std::string plist = fileNameRemoveExt(name) + ".plist";
        // An image with a .plist of the same name is a sheet, and its frames are tied to the
        // texture already loaded; one without stays a plain texture.
        if (files->isFileExist(files->fullPathForFilename(plist))) {
            engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist, texture);
        }
    }
    loadResEnd();
}

void LoadingLayer::loadResEnd()
{
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    if (isBattleStatus(m_loadingStatus)) {
        // The menu and the city are closed before the mission is shown and started, so neither is
        // left over the battle.
        UIManager::shareManager()->removeUIByID(kUiMenu);
        UIManager::shareManager()->removeUIByID(kUiCity);
        hideBattleLayer(false);
        if (VZMission* mission = VZMission::currentMission()) {
            mission->startMission();
        }
        UIManager::shareManager()->popUi();
        // Clearing the backdrop and hiding the widgets uncovers the battle. The train-out stays
        // visible because playArmature adds it to the layer itself and not to the touch group.
        m_colourLayer->setOpacity(0);
        m_touchGroup->setVisible(false);
        playArmature(m_trainOutData, engine::Point(win.width / 2, win.height / 2), &LoadingLayer::onTrain2Finish);
    } else if (m_loadingStatus == 6) {
        // Status 6 shows and starts the mission too, but closes no other screen and goes to the
        // hand-back without a closing animation or delay.
        hideBattleLayer(false);
        if (VZMission* mission = VZMission::currentMission()) {
            mission->startMission();
        }
        postTrain2Finish(0);
    } else {
        postTrain2Finish(0);
    }
}

void LoadingLayer::onTrain2Finish(engine::Armature* armature, engine::MovementEventType event, const std::string&)
{
    if (event != engine::COMPLETE) {
        return;
    }
    if (armature) {
        armature->removeFromParentAndCleanup(true);
    }
    m_trainOutData->unload();
    scheduleOnce(schedule_selector(LoadingLayer::postTrain2Finish), 0.3f);
}

void LoadingLayer::postTrain2Finish(float)
{
    // The registry's close releases this screen; keep it until the hand-back is done.
    retain();
    UIManager::shareManager()->removeUIByID(kUiLoading);
    VZGameScene::shareGameScene()->loadingEnd();
    unloadUIResurce();
    release();
}

// Drops the standard layout's pictures from the texture cache, by full path as key. It runs after
// the registry has closed the screen.
void LoadingLayer::unloadUIResurce()
{
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    for (const char* name : {"loading/UI_loading_BG1.png", "loading/UI_loading_bar1.png", "loading/UI_loading_bar2.png",
             "num_loading.png", "num_loading_fuhao.png"}) {
        textures->removeTextureForKey(engine::FileUtils::getInstance()->fullPathForFilename(name));
    }
}

void LoadingLayer::updatePercent(float percent)
{
    if (!m_bar) {
        return;
    }
    // Fractions are cut off, so the bar, the train and the number all show the same whole percent.
    const int whole = static_cast<int>(percent);
    m_bar->setPercent(whole);
    if (m_loadingStatus == 6) {
        return;
    }
    if (m_smallTrain && m_barHead) {
        // The train stands at the end of the filled part: with a bar 600 wide at 30 percent it is
        // 180 to the right of the head.
        const float filled = m_bar->getContentSize().width * whole / 100.0f;
        m_smallTrain->setPositionX(m_barHead->getPositionX() + filled);
    }
    if (m_percentLabel) {
        m_percentLabel->setString(std::to_string(whole));
        if (m_percentSign) {
            // The sign is anchored at its left edge and put at the right edge of the centred
            // number. This has to follow setString, since the width changes with the digits: at 15
            // a digit, "100" puts it 22.5 from the centre.
            m_percentSign->setPosition(engine::Point(
                m_percentLabel->getPositionX() + m_percentLabel->getContentSize().width / 2, m_percentLabel->getPositionY()));
        }
    }
}
