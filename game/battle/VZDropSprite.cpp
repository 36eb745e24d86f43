/*
 * Carries a dropped item from the throw to the inventory. initWith sets the picture and speeds,
 * and setItemData reports the item to the battle; update then moves the sprite by a fixed amount
 * per call, whatever the elapsed time. land damps the motion until both speeds are 0, and
 * actionEnd stops the updates. Without a current mission the steps that need its manager are
 * skipped and the flight goes on.
 */
#include "game/battle/VZDropSprite.h"

#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/assets/FileUtils.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Array.h"
#include "engine/core/Director.h"
#include "engine/scene/LabelTTF.h"
#include "game/battle/HitGeometry.h"
#include "game/battle/ItemNameLabel.h"
#include "game/battle/VZMission.h"
#include "game/battle/VZMissionManager.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/hub/BackPackData.h"
#include "game/data/hub/DataManager.h"
#include "game/data/tables/ItemData.h"
#include "game/data/hub/UserData.h"

#include <cmath>
#include <cstdlib>

namespace {

const int kCurrencyIdLimit = 100;
const int kCoinId = 1;
const int kSeasonTowerType = 6;
const char* const kChestEffectFile = "libao/chestEffect.ExportJson";

VZMissionManager* manager()
{
    VZMission* mission = VZMission::currentMission();
    return mission ? mission->getMissionManager() : nullptr;
}

// IDs up to 100 count as currency, so a coin (1) gets no name label, landing sound or bobbing.
bool isItem(const ItemData* item)
{
    return item && item->getID() > kCurrencyIdLimit;
}

bool isSeasonChest(const ItemData* item)
{
    return item && item->getID() >= 8000 && item->getID() <= 8999;
}

const char* landingSound(int subType)
{
    switch (subType) {
    case 1:
        return "dropweapon.mp3";
    case 3:
        return "dropstuff.mp3";
    case 4:
        return "down.mp3";
    default:
        return "droparmor.mp3";
    }
}

} // namespace

VZDropSprite* VZDropSprite::create()
{
    return engine::createWithInit<VZDropSprite>();
}

VZDropSprite::VZDropSprite()
{
    VZLeakUtils::share()->addClass("VZDropSprite");
}

VZDropSprite::~VZDropSprite()
{
    VZLeakUtils::share()->removeClass("VZDropSprite");
}

void VZDropSprite::initWith(const std::string& fileName)
{
    showPicture(fileName);
    m_Gravity = 2;
    m_SpeedX = static_cast<float>((-lrand48()) % 20 + 10) / 1.3f;
    m_SpeedY = static_cast<float>(lrand48() % 30 + 10);
}

void VZDropSprite::setItemData(ItemData* item)
{
    VZThrownSprite::setItemData(item);
    // This comes before the item test, so currencies are reported to the battle too.
    if (VZMissionManager* battle = manager()) {
        battle->addDropItem(item);
    }
    if (!isItem(item)) {
        return;
    }
    engine::LabelTTF* label = createItemNameLabel(item);
    label->setPosition(getContentSize().width * 0.5f, getContentSize().height);
    addChild(label, 5);
    setScale(0.8f);
    engine::SimpleAudioEngine::getInstance()->playEffect("droping.mp3");
}

void VZDropSprite::update(float)
{
    setPosition(getPositionX() + m_SpeedX, getPositionY());
    m_SpeedY -= m_Gravity;
    setPositionY(getPositionY() + m_SpeedY);
    // A start speed of 10 falls by 2 a step and reaches 0 on the fifth, when the sprite is listed;
    // the flag keeps later bounces from adding it again.
    if (!m_listed && m_SpeedY <= 0) {
        m_listed = true;
        if (VZMissionManager* battle = manager()) {
            battle->getArrayDropItems()->addObject(this);
        }
    }
    bounceOffEdges();
    // Cut to a whole number, so 100.7 becomes 100. land and the rest test below must use the same
    // value, or the sprite might not count as resting.
    const float floor = static_cast<float>(static_cast<int>(m_MapHeight + getContentSize().height * 0.5f));
    if (getPositionY() < floor) {
        land(floor);
    }
    if (m_SpeedX == 0 && m_SpeedY == 0 && getPositionY() <= floor) {
        actionEnd();
    }
}

// Turns the sprite back a fifth faster than it came: 5 becomes -6. World coordinates are used
// because the camera scrolls the layers, and testing the direction as well keeps a sprite that is
// still outside from being flipped again on the next step.
void VZDropSprite::bounceOffEdges()
{
    const float x = worldPositionOf(this).x;
    const float right = engine::Director::getInstance()->getWinSize().width - getContentSize().width * 0.5f;
    if ((x < 0 && m_SpeedX < 0) || (x > right && m_SpeedX > 0)) {
        m_SpeedX *= -1.2f;
    }
}

void VZDropSprite::land(float floor)
{
    if (!m_landed) {
        m_landed = true;
        if (isItem(m_ItemData)) {
            engine::SimpleAudioEngine::getInstance()->playEffect(landingSound(m_ItemData->getSubType()));
        }
    }
    m_SpeedX *= 0.7f;
    setPositionY(floor);
    m_SpeedY = -m_SpeedY * 0.5f;
    if (std::fabs(m_SpeedX) < 1.5f) {
        m_SpeedX = 0;
    }
    // Once the vertical speed is used up the slide ends too, so that update finds both speeds at
    // 0.
    if (std::fabs(m_SpeedY) < 1) {
        m_SpeedX = 0;
        m_SpeedY = 0;
    }
}

void VZDropSprite::actionEnd()
{
    // Without this, update would go on applying gravity and work against the bobbing below.
    unscheduleUpdate();
    m_resting = true;
    if (!isItem(m_ItemData)) {
        return;
    }
    // The two moves cancel out, so the item does not drift however long it waits.
    runAction(engine::RepeatForever::create(engine::Sequence::createWithTwoActions(
        engine::MoveBy::create(0.5f, engine::Point(0, -10)), engine::MoveBy::create(0.5f, engine::Point(0, 10)))));
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (!isSeasonChest(m_ItemData) || !files->isFileExist(files->fullPathForFilename(kChestEffectFile))) {
        return;
    }
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(kChestEffectFile);
    if (engine::Armature* effect = engine::Armature::create("chestEffect")) {
        effect->setPosition(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
        addChild(effect);
        effect->getAnimation()->playWithIndex(0);
    }
}

// Judges the item alone; whether the sprite is listed or resting has to be asked separately.
bool VZDropSprite::canPickUp(float, int missionType) const
{
    if (!m_ItemData) {
        return true;
    }
    return m_ItemData->getBigType() != 3 && !(m_ItemData->getBigType() == 4 && missionType == kSeasonTowerType);
}

void VZDropSprite::removeSelf()
{
    const char* sound = "pickupitem.mp3";
    if (m_ItemData && m_ItemData->getID() == kCoinId) {
        sound = "pickupcoin.mp3";
    } else if (m_ItemData && m_ItemData->getSubType() == 4) {
        sound = "up.mp3";
    }
    engine::SimpleAudioEngine::getInstance()->playEffect(sound);
    UserData* save = DataManager::shareDataManager()->getUserData();
    // The item is stored first, as the removal may destroy the sprite and m_ItemData with it. With
    // no save or back pack the sprite is still removed.
    if (m_ItemData && save && save->getBackPackData()) {
        save->getBackPackData()->addItemData(m_ItemData);
    }
    removeFromParentAndCleanup(true);
}
