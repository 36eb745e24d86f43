/*
 * Opens stored chests one by one, paced by the chest animation and not by the button. setType()
 * picks the chest and loads its armature; the button starts the animation, and the animation's
 * frame events call back into onFrameEvent(). There "showReward" draws the contents, takes one
 * chest from the store and pays out, while "showNext" gives the button back if chests remain.
 * init() must have succeeded before setType(), which uses the root widget and the open button
 * unchecked.
 */
#include "game/modes/towers/screens/EndlessOpenChest.h"

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "game/common/EndlessChestLocalData.h"
#include "game/common/Log.h"
#include "game/common/NodeUtils.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/hub/BackPackData.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/DataManager.h"
#include "game/data/tables/ItemData.h"
#include "game/data/heroes/ItemStarHelpers.h"
#include "game/data/hub/UserData.h"
#include "game/modes/ArenaScreenParts.h"
#include "game/modes/towers/records/EndlessChestData.h"
#include "game/modes/towers/records/EndlessChestUserData.h"
#include "game/ui/animation/ArmatureDataExt.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/widgets/WidgetUtils.h"

#include <cstdlib>

using arenaui::pressed;

namespace {

// Centre offsets and spacing are in layout units: rewards stand 70 apart, while 58.5 per reward is
// used only to shift the whole row.
const engine::Point kArmaturePosition(250, 182);
const float kRewardStep = 70;
const float kRewardWidth = 58.5f;

} // namespace

EndlessOpenChest* EndlessOpenChest::create()
{
    return engine::createWithInit<EndlessOpenChest>();
}

EndlessOpenChest::EndlessOpenChest()
    : EndlessOpenChest("EndlessOpenChest", "endless_open_chest.json")
{
}

// Lets a derived screen bring its own name and layout while sharing the opening sequence.
EndlessOpenChest::EndlessOpenChest(const std::string& className, const std::string& layoutFile)
    : WidgetLayer(className)
{
    m_layoutFile = layoutFile;
    m_modal = true;
    // create() hands back an autoreleased array, so it is retained here and released in the
    // destructor.
    m_rewards = engine::Array::create();
    m_rewards->retain();
}

EndlessOpenChest::~EndlessOpenChest()
{
    unloadArmature();
    m_rewards->release();
}

bool EndlessOpenChest::init()
{
    if (!WidgetLayer::init() || !m_rootWidget) {
        return false;
    }
    // Only the open button is required; the count label and the title image may be missing and are
    // tested before use.
    m_openButton = arenaui::button(m_rootWidget, "btn_open");
    m_countLabel = arenaui::label(m_rootWidget, "txt_num");
    m_titleImage = dynamic_cast<engine::ui::ImageView*>(m_rootWidget->seekWidgetByName("img_num"));
    if (!m_openButton) {
        Log::sharedLog()->logInfo(3, "%s::init() - no open button", m_uiName.c_str());
        return false;
    }
    WidgetUtils::btnAddTouchEventListener(m_rootWidget, "btn_close", true, this,
                                          toucheventselector(EndlessOpenChest::onBtnClose));
    WidgetUtils::btnAddTouchEventListener(m_rootWidget, "btn_open", true, this,
                                          toucheventselector(EndlessOpenChest::onBtnSure));
    // The row is a node of its own, so startOpening() can clear all rewards at once and
    // showRewards() can shift them together. Its order of 10 keeps it above the armature.
    m_rewardRow = engine::Node::create();
    m_rewardRow->setPosition(m_rewardOrigin);
    m_rootWidget->addChild(m_rewardRow, 10);
    return true;
}

void EndlessOpenChest::attachData(engine::Ref* data)
{
    // Data that is null or no dictionary is ignored.
    if (auto* values = dynamic_cast<engine::Dictionary*>(data)) {
        WidgetUtils::attachChildData(m_rootWidget, values);
    }
}

void EndlessOpenChest::setType(int chestType, int mode)
{
    m_type = chestType;
    m_mode = mode;
    m_chests = getEndlessChestUserData(mode);
    // Type and mode must be set by now, as the armature and the count are both looked up from
    // them.
    loadArmature();
    updateUI();
}

void EndlessOpenChest::loadArmature()
{
    EndlessChestData* catalogue = getEndlessChestData(m_mode);
    // The armature files are named after the chest's resID: 3 loads "libao/libao_3.ExportJson".
    // Without a catalogue the number is 0.
    const int resId = catalogue ? catalogue->getDataType(m_type).resID : 0;
    // Drops the armature of an earlier setType() before its data is replaced.
    unloadArmature();
    const std::string name = "libao_" + std::to_string(resId);
    m_armatureData = new ArmatureDataExt("libao/" + name + ".ExportJson", name, "libao/" + name + ".png");
    m_armature = m_armatureData->load();
    if (!m_armature) {
        Log::sharedLog()->logInfo(3, "%s - no chest armature %d", m_uiName.c_str(), resId);
        return;
    }
    m_armature->setPosition(kArmaturePosition);
    m_rootWidget->addChild(m_armature);
    m_armature->getAnimation()->setFrameEventCallFunc(
        [this](engine::Bone* bone, const std::string& event, int origin, int current) {
            onFrameEvent(bone, event, origin, current);
        });
}

// The callback goes first because it captures this, then the armature leaves the screen, and its
// data is unloaded last. Clearing both pointers lets setType() and the destructor each call this,
// whether or not something is loaded.
void EndlessOpenChest::unloadArmature()
{
    if (m_armature) {
        m_armature->getAnimation()->setFrameEventCallFunc(nullptr);
        m_armature->removeFromParent();
        m_armature = nullptr;
    }
    if (m_armatureData) {
        m_armatureData->unload();
        delete m_armatureData;
        m_armatureData = nullptr;
    }
}

void EndlessOpenChest::updateUI()
{
    if (m_titleImage) {
        m_titleImage->loadTexture("libao/libao_bg_title_" + std::to_string(m_type) + ".png");
    }
    // A missing store counts as no chests.
    const int count = m_chests ? m_chests->getChest(m_type).count : 0;
    if (m_countLabel) {
        m_countLabel->setColor(engine::Color3B(255, 255, 255));
        m_countLabel->setText(std::to_string(count));
    }
    // This method only ever disables the button; enabling is left to the "showNext" frame.
    if (count < 1) {
        m_openButton->setEnabled(false);
        showCaption(false);
    }
}

void EndlessOpenChest::showCaption(bool visible)
{
    if (engine::ui::Widget* caption = m_rootWidget->seekWidgetByName("txt_btn")) {
        caption->setVisible(visible);
    }
}

void EndlessOpenChest::onBtnClose(engine::Ref*, engine::ui::TouchEventType type)
{
    if (pressed(type, "close.mp3")) {
        UIManager::shareManager()->removeUIByID(kUiId);
    }
}

void EndlessOpenChest::onBtnSure(engine::Ref*, engine::ui::TouchEventType type)
{
    // The count is read again from the store at each press, so an empty stock never starts the
    // animation.
    if (!pressed(type, "click.mp3") || !m_chests || m_chests->getChest(m_type).count < 1) {
        return;
    }
    // Stays disabled until "showNext", so a second press cannot start another opening while this
    // one runs.
    m_openButton->setEnabled(false);
    // The caption changes to "next one" on the first opening only. The test has to come before
    // startOpening(), which sets the flag.
    if (!m_openedOnce) {
        arenaui::setText(m_rootWidget, "txt_btn", arenaui::lang("下一个"));
    }
    startOpening();
}

void EndlessOpenChest::startOpening()
{
    m_rewardRow->removeAllChildren();
    showCaption(false);
    m_openedOnce = true;
    if (m_armature) {
        m_armature->getAnimation()->playWithIndex(0);
    }
}

void EndlessOpenChest::onFrameEvent(engine::Bone*, const std::string& event, int, int)
{
    if (event == "showReward") {
        showRewards();
    } else if (event == "showNext") {
        // Enabled first, then updateUI() takes it back if the last chest is gone; the other order
        // would leave the button active at a count of 0.
        m_openButton->setEnabled(true);
        showCaption(true);
        updateUI();
    }
}

// The chest is taken before anything is granted: a chest that cannot be taken gives nothing.
void EndlessOpenChest::showRewards()
{
    // Clears the previous chest's rewards, which would otherwise be granted a second time by the
    // loop below.
    m_rewards->removeAllObjects();
    EndlessChestData* catalogue = getEndlessChestData(m_mode);
    if (!catalogue) {
        return;
    }
    for (const EndlessTowerChestItem& item : catalogue->openChest(m_type, 1)) {
        engine::Dictionary* reward = engine::Dictionary::create();
        reward->setObject(engine::String::create(item.itemId), "itemId");
        reward->setObject(engine::String::create(std::to_string(item.count)), "itemNum");
        m_rewards->addObject(reward);
    }
    m_rewardCount = static_cast<int>(m_rewards->count());
    Log::sharedLog()->logInfo(3, "geted endTower reward count: %d", m_rewardCount);
    // saveData() is virtual, so a derived screen can take its chest in another way; false stops
    // the payout here.
    if (!saveData()) {
        Log::sharedLog()->logInfo(3, "%s - chest %d could not be taken, nothing granted", m_uiName.c_str(), m_type);
        m_rewards->removeAllObjects();
        m_rewardCount = 0;
        return;
    }
    for (int i = 0; i < m_rewardCount; ++i) {
        // The cast holds because the entries are the dictionaries added above. Id and count were
        // stored as text and are turned back into numbers.
        auto* reward = static_cast<engine::Dictionary*>(m_rewards->objectAtIndex(i));
        const int itemId = std::atoi(reward->valueForKey("itemId")->getCString());
        const int count = std::atoi(reward->valueForKey("itemNum")->getCString());
        addRewardSprite(i, itemId, count);
        grant(itemId, count);
    }
    // Shifts the row left as it grows. With the origin at x 52, one reward gives 52 + 200 - 29.25
    // = 222.75 and four give 252 - 117 = 135.
    m_rewardRow->setPositionX(m_rewardOrigin.x + 200 - m_rewardCount * kRewardWidth * 0.5f);
}

void EndlessOpenChest::addRewardSprite(int index, int itemId, int count)
{
    engine::Sprite* frame = createSpriteByFileName("ui_js_di.png");
    frame->setScale(0.85f);
    frame->setPosition(engine::Point(kRewardStep * index, 29));
    m_rewardRow->addChild(frame);
    // Icon and number are placed by the frame's own size, and as its children they shrink with its
    // 0.85 scale.
    const engine::Size size = frame->getContentSize();
    if (ItemData* item = DataCacheManager::shareManager()->getItemDataByID(itemId)) {
        engine::Sprite* icon = createSpriteByFileName(item->getIcon());
        icon->setPosition(engine::Point(size.width / 2, size.height / 2));
        frame->addChild(icon);
    }
    engine::LabelTTF* number = engine::LabelTTF::create(std::to_string(count), "Arial", 19);
    // Anchored at its top right corner, so longer numbers grow to the left and stay inside the
    // frame.
    number->setAnchorPoint(engine::Point(1, 1));
    number->setPosition(engine::Point(size.width - 4, size.height - 3));
    frame->addChild(number, 1);
    addItemStar(itemId, frame);
}

void EndlessOpenChest::grant(int itemId, int count)
{
    UserData* save = DataManager::shareDataManager()->getUserData();
    // Ids 1 and 2 are kept as plain amounts in the save, not as backpack items.
    if (itemId == 1 || itemId == 2) {
        save->addVirNumber(itemId, count, true);
        return;
    }
    ItemData* record = DataCacheManager::shareManager()->getItemDataByID(itemId);
    if (!record) {
        Log::sharedLog()->logInfo(3, "EndlessOpenChest - no item %d, skipped", itemId);
        return;
    }
    // The count goes on a new item filled from the record, since the record itself belongs to the
    // shared item cache.
    ItemData* item = ItemData::create();
    item->initWith(record);
    item->setItemNum(count);
    save->getBackPackData()->addItemData(item);
}

bool EndlessOpenChest::saveData()
{
    // Takes exactly one chest. The event is posted only after that worked, so observers do not
    // react to a failed opening.
    if (!m_chests || !m_chests->subChest({m_type, 1}, true)) {
        return false;
    }
    engine::NotificationCenter::getInstance()->postNotification("EVENT_CLICK_CHEST_BTN", nullptr);
    return true;
}
