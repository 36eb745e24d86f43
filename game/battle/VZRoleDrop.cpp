/*
 * Turns the death of an enemy into loot: the running mission's type picks which drop rows are
 * read, and each row is paid out as coins, experience, score or items. The four payouts meet in
 * dropCopyOf, which copies an item record and passes it to the virtual dropItem, so a derived
 * class decides what appears on the map. Experience and score are also booked directly, on the
 * user data and the battle HUD, apart from that pickup.
 */
#include "game/battle/VZRoleDrop.h"

#include "engine/base/Array.h"
#include "game/battle/FightControlLayer.h"
#include "game/battle/VZMission.h"
#include "game/battle/VZMissionManager.h"
#include "game/common/Log.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/DataManager.h"
#include "game/data/tables/ItemData.h"
#include "game/data/ModesHooks.h"
#include "game/data/hub/UserData.h"
#include "game/data/hub/VZDropData.h"
#include "game/data/hub/VZMissionData.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"

#include <cstdlib>

namespace {

const int kCoinId = 1;
const int kExpId = 3;
const int kScoreId = 5451;
const int kHudUi = 0;
const int kEndModeType = 3;
const int kEndlessType = 5;
const int kSeasonType = 6;

VZMissionManager* manager()
{
    VZMission* mission = VZMission::currentMission();
    return mission ? mission->getMissionManager() : nullptr;
}

} // namespace

VZRoleDrop::VZRoleDrop()
{
    VZLeakUtils::share()->addClass("VZRoleDrop");
}

VZRoleDrop::~VZRoleDrop()
{
    VZLeakUtils::share()->removeClass("VZRoleDrop");
}

void VZRoleDrop::dropItem(ItemData*) {}

engine::Array* VZRoleDrop::readDropData(const std::string& ids, bool starFlag)
{
    engine::Array* drops = engine::Array::create();
    int position = 0;
    for (const std::string& id : getArrayString(ids)) {
        if (!id.empty()) {
            VZDropData* drop = VZDropData::create();
            drop->initWithID(id, starFlag);
            drop->setItemType(position);
            drops->addObject(drop);
        }
        // Counts empty pieces too: "7;;9" gives two records, with item types 0 and 2. A list that
        // starts with an empty piece therefore has no record of type 0, the type for which drop()
        // pays coins and experience.
        ++position;
    }
    return drops;
}

void VZRoleDrop::drop(int enemyType)
{
    // Stored before the mission check, so the type is kept even when there is no battle to drop
    // from.
    m_enemyType = enemyType;
    VZMissionManager* battle = manager();
    VZMissionData* mission = battle ? battle->getMissionData() : nullptr;
    if (!mission) {
        return;
    }
    switch (mission->getType()) {
    case kEndModeType: {
        // This type reads a row for the current wave; the endless and season cases below use row 1
        // throughout.
        VZDropData* row = mission->getMonsterDropData(battle->getWaveNumber(), enemyType);
        dropScore(row);
        dropItems(row);
        return;
    }
    case kEndlessType:
        dropScore(mission->getMonsterDropData(1, enemyType));
        return;
    case kSeasonType: {
        VZDropData* row = mission->getMonsterDropData(1, enemyType);
        dropScore(row);
        dropCoin(row);
        return;
    }
    default:
        break;
    }
    engine::Array* drops = mission->getDropDataOfEnemy(enemyType);
    // An empty array stands in for a null list, so the loop body does not run.
    for (engine::Ref* object : drops ? *drops : *engine::Array::create()) {
        VZDropData* entry = static_cast<VZDropData*>(object);
        if (entry->getItemType() == 0) {
            dropCoin(entry);
            dropExp(entry);
        }
        dropItems(entry);
    }
}

void VZRoleDrop::dropCopyOf(int itemId, int amount)
{
    const ItemData* record = DataCacheManager::shareManager()->getItemDataByID(itemId);
    if (!record) {
        return;
    }
    // The amount is set on a copy because the cached record is shared by later lookups of the same
    // id.
    ItemData* item = ItemData::create();
    item->initWith(record);
    item->setItemNum(amount);
    dropItem(item);
}

void VZRoleDrop::dropCoin(VZDropData* drop)
{
    if (!drop) {
        return;
    }
    dropCopyOf(kCoinId, drop->coinsOfRoll(static_cast<int>(lrand48() % 10)));
}

void VZRoleDrop::dropExp(VZDropData* drop)
{
    if (!drop) {
        return;
    }
    dropCopyOf(kExpId, drop->getExp());
    // Credited here and not on pickup, so the user gains the experience even when dropCopyOf finds
    // no record and drops nothing.
    DataManager::shareDataManager()->getUserData()->addExp(drop->getExp());
}

void VZRoleDrop::dropScore(VZDropData* drop)
{
    if (!drop) {
        return;
    }
    dropCopyOf(kScoreId, drop->getExp());
    if (FightControlLayer* hud = screenOf<FightControlLayer>(UIManager::shareManager()->getUIObject(kHudUi))) {
        hud->updateGameFightScore(drop->getExp());
    }
}

void VZRoleDrop::dropItems(VZDropData* drop)
{
    if (!drop) {
        return;
    }
    for (int id : drop->randomItems()) {
        if (!DataCacheManager::shareManager()->getItemDataByID(id)) {
            continue;
        }
        ModesHooks& towers = ModesHooks::shared();
        // The order matters: the tower limit is asked only for season chests, and other items skip
        // that call.
        if (towers.isSeasonChest(id) && !towers.towerDropChest(kSeasonType)) {
            Log::sharedLog()->logInfo(3, "VZRoleDrop::dropItems(%d) - chest max.", id);
            continue;
        }
        dropCopyOf(id, 1);
    }
}
