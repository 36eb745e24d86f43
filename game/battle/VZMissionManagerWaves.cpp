// The wave triggers, the monster groups they release and the spawning of one enemy.
#include "game/battle/VZMissionManager.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "game/battle/CoopHooks.h"
#include "game/battle/FightControlLayer.h"
#include "game/battle/VZMap.h"
#include "game/battle/VZMapScene.h"
#include "game/battle/VZRole.h"
#include "game/common/Log.h"
#include "game/common/TimeUtils.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/VZDropData.h"
#include "game/data/hub/VZMissionData.h"
#include "game/data/hub/VZMonsterData.h"
#include "game/data/hub/VZMonsterGroupData.h"
#include "game/data/hub/VZTriggerData.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Mission types as getType() reports them. They choose where a spawned monster takes its level
// from, and whether waves and the life bar apply.
const int kEndModeType = 3;
const int kEndlessType = 5;
const int kSeasonType = 6;
const int kArenaType = 7;
// Compared with a group's type, not a mission's, although kSeasonType has the same value.
const int kStreamGroup = 6;
const float kStreamInterval = 0.33333334f;
const float kLockAhead = 1500;
const float kBrushMargin = 100;

VZMonsterGroupData* groupAt(engine::Array* groups, int index)
{
    return static_cast<VZMonsterGroupData*>(groups->objectAtIndex(static_cast<unsigned int>(index)));
}

// The x of a window point in a node's space.
float windowXIn(const engine::Node* node, float windowX)
{
    return node->convertToNodeSpace(engine::Point(windowX, 0)).x;
}

} // namespace

// Keeps the map and the coop side on one lock width. The coop side is told even when there is no
// map here.
void VZMissionManager::lockTo(float width)
{
    if (m_map) {
        m_map->setLockWidth(width);
    }
    CoopHooks::shared().setLockWidth(width);
}

// Starts at most one trigger per call: the first in dictionary order that has not appeared and
// whose x the farthest hero has reached. Without a hero x counts as 0. While a fight is on nothing
// starts, so a second trigger already passed waits until judageNextGourp ends the current fight.
void VZMissionManager::judageTrigger()
{
    const VZRole* farthest = getFarestHero();
    const float x = farthest ? farthest->getPositionX() : 0;
    if (m_isFighting || !m_missionData || !m_missionData->getDicTriggers()) {
        return;
    }
    for (const auto& element : *m_missionData->getDicTriggers()) {
        VZTriggerData* trigger = static_cast<VZTriggerData*>(element.getObject());
        if (trigger->getISAppear() || trigger->getPosX() > x) {
            continue;
        }
        Log::sharedLog()->logInfo(3, "VZMissionManager::judageTrigger() trigger at %.0f", trigger->getPosX());
        // These three are set before judageNextGourp, which gives up at once unless a fight is on
        // and a trigger is current.
        m_isFighting = true;
        trigger->setISAppear(true);
        m_currentTrigger = trigger;
        judageNextGourp();
        // A trigger at 2000 locks the map at 3500 until its last group is beaten.
        lockTo(trigger->getPosX() + kLockAhead);
        return;
    }
}

// Releases the next group of the current trigger, or ends the fight when none is left. True means
// that a group was handed to brushMonster; false covers both waiting and the end.
bool VZMissionManager::judageNextGourp()
{
    if (!m_isFighting || !m_currentTrigger) {
        return false;
    }
    engine::Array* groups = m_currentTrigger->getArrayMonsterGroup();
    const int count = static_cast<int>(groups->count());
    if (!m_currentMonsterGroup && count > 0) {
        // The wave number is updated before the group is brushed, because addMonster looks up the
        // monster level by m_waveNumber.
        updateMonsterWaveNum();
        brushMonster(groupAt(groups, 0));
        return true;
    }
    // The next group may come while enemies remain. With getOverMonster() at 2, three enemies on
    // the list hold it back and two let it come. A stream still waiting in m_randomBursh holds it
    // back too.
    const int over = m_currentMonsterGroup ? m_currentMonsterGroup->getOverMonster() : 0;
    if (static_cast<int>(m_arrayEnemy->count()) > over || !m_randomBursh.empty()) {
        return false;
    }
    // A group of the previous trigger is not in this list: the next is then the first.
    const int next = (m_currentMonsterGroup ? groups->indexOfObject(m_currentMonsterGroup) : -1) + 1;
    if (next < count) {
        updateMonsterWaveNum();
        brushMonster(groupAt(groups, next));
        return true;
    }
    // After the last group the over count no longer suffices: the enemy list must be empty before
    // the lock opens to the full map width and new triggers can start.
    if (m_arrayEnemy->count() == 0) {
        m_isFighting = false;
        lockTo(m_map ? m_map->getMapWidth() : 0);
    }
    return false;
}

// Turns a group into monsters by its type: 1 left, 2 right, 4 near the farthest hero, 6 as a timed
// stream, the others by a random side. It needs a hero with a parent node, whose space the spawn
// positions are in.
void VZMissionManager::brushMonster(VZMonsterGroupData* group)
{
    VZRole* farthest = getFarestHero();
    if (!m_currentTrigger || !farthest || !farthest->getParent()) {
        return;
    }
    // Recorded after the checks above, so a group that could not be brushed is not taken as
    // released, and judageNextGourp picks it again on its next call.
    m_currentMonsterGroup = group;
    const float width = engine::Director::getInstance()->getWinSize().width;
    // Both edges start 100 outside the window, so monsters walk in from out of view. brushLeft and
    // brushRight then move them further out.
    m_brushLeft = windowXIn(farthest->getParent(), 0) - kBrushMargin;
    m_brushRight = windowXIn(farthest->getParent(), width) + kBrushMargin;
    // Drawn once before the loops, because a type 5 group must use the same draw for all its
    // monsters.
    const long shared = lrand48();
    const std::vector<std::string> ids = group->getszMonsterData();
    const std::vector<int> counts = group->getMonsterNum();
    // The two lists are read in pairs, so entries beyond the shorter one are dropped.
    const size_t kinds = std::min(ids.size(), counts.size());
    if (group->getType() == kStreamGroup) {
        m_randomBursh.clear();
        for (size_t i = 0; i < kinds; ++i) {
            // One queue entry per monster: ids a and b with counts 2 and 1 become a, a, b. A
            // negative count adds none, where the bare cast to size_t would ask for a huge number.
            m_randomBursh.insert(m_randomBursh.end(), static_cast<size_t>(std::max(counts[i], 0)), ids[i]);
        }
        engine::Director::getInstance()->getScheduler()->scheduleSelector(
            schedule_selector(VZMissionManager::onRandomBrush), this, kStreamInterval, false);
        return;
    }
    for (size_t i = 0; i < kinds; ++i) {
        for (int n = 0; n < counts[i]; ++n) {
            switch (group->getType()) {
            case 1:
                brushLeft(ids[i]);
                break;
            case 2:
                brushRight(ids[i]);
                break;
            case 4:
                // The offset is 0, 150, 300 or 450 towards higher x from the hero.
                brushPosition(ids[i], farthest->getPositionX() + static_cast<float>(lrand48() % 4) * 150);
                break;
            default:
                // Type 5 sends the whole group to one side, other types draw a side per monster.
                if (group->getType() == 5 ? shared % 2 != 0 : (lrand48() & 1) != 0) {
                    brushLeft(ids[i]);
                } else {
                    brushRight(ids[i]);
                }
                break;
            }
        }
    }
}

// Spawns at the left edge, then moves the edge 50 to 249 further out so that the next monster does
// not stand on this one. From -100, a remainder of 30 puts the next at -180.
void VZMissionManager::brushLeft(const std::string& monsterId)
{
    addMonster(monsterId, engine::Point(m_brushLeft, floorHeight()), false);
    m_brushLeft -= static_cast<float>(50 + lrand48() % 200);
    // The moved edge is part of the seed, so monsters brushed within the same second do not all
    // draw the same numbers.
    srand48(static_cast<long>(getSecondTime()) + static_cast<long>(m_brushLeft));
}

void VZMissionManager::brushRight(const std::string& monsterId)
{
    addMonster(monsterId, engine::Point(m_brushRight, floorHeight()), false);
    m_brushRight += static_cast<float>(50 + lrand48() % 200);
    srand48(static_cast<long>(getSecondTime()) + static_cast<long>(m_brushRight));
}

void VZMissionManager::brushPosition(const std::string& monsterId, float x)
{
    addMonster(monsterId, engine::Point(x, floorHeight()), false);
}

// Releases one queued monster per timer call and stops the timer on the first call that finds the
// queue empty. With no usable hero, or once the mission has ended, the queue is kept and nothing
// spawns.
void VZMissionManager::onRandomBrush(float)
{
    if (m_randomBursh.empty()) {
        engine::Director::getInstance()->getScheduler()->unscheduleSelector(
            schedule_selector(VZMissionManager::onRandomBrush), this);
        return;
    }
    VZRole* farthest = getFarestHero();
    if (m_isMissionEnd || !farthest || !farthest->getParent()) {
        return;
    }
    const float width = engine::Director::getInstance()->getWinSize().width;
    const float centre = windowXIn(farthest->getParent(), width * 0.5f);
    // Spreads x over the visible window: with a width of 960 and a centre of 2000 it falls between
    // 1520 and 2479.
    const float x = static_cast<float>(lrand48() % static_cast<long>(width)) - width * 0.5f + centre;
    // Copied, because the erase below destroys the string in the queue.
    const std::string id = m_randomBursh.front();
    m_randomBursh.erase(m_randomBursh.begin());
    addMonster(id, engine::Point(x, floorHeight()), true);
}

// Builds one enemy, adds it to the scene and the enemy list and reports it to the coop side.
// Returns null, without using up a unique id, when the record or the battle scene is missing. With
// appear set the role plays its entrance instead of starting its AI here.
VZRole* VZMissionManager::addMonster(const std::string& monsterId, const engine::Point& position, bool appear)
{
    VZMonsterData* record =
        dynamic_cast<VZMonsterData*>(DataCacheManager::shareManager()->getDicMonsterDataCache()->objectForKey(monsterId));
    VZMapScene* main = m_map ? m_map->getMainScene() : nullptr;
    if (!record || !main) {
        Log::sharedLog()->logInfo(3, "VZMissionManager::addMonster(%s): no monster record or battle layer",
            monsterId.c_str());
        return nullptr;
    }
    const int type = m_missionData ? m_missionData->getType() : 0;
    VZRole* role = VZRole::create();
    role->setUniqID(m_nextUniqueId++);
    role->setISShowLifeBar(currentMissionType() != kArenaType);
    role->setMapScene(main);
    role->setZOrder(67);
    role->setRoleBaseScale(record->getRoleScale());
    role->setMonsterData(record);
    role->initWithRoleID(record->getResID());
    role->setMissionModulus(m_missionData ? m_missionData->getAttrPer() : 1.0f);
    // The type is 0 without mission data, so m_missionData is not null where it is dereferenced
    // here. A missing row leaves wave null, and the monster then takes the mission's own level
    // below.
    VZDropData* wave = (type == kEndModeType || type == kEndlessType || type == kSeasonType)
        ? m_missionData->getMonsterDropData(m_waveNumber, record->getEnemyType())
        : nullptr;
    if (wave) {
        role->initMonster(record->getID(), record->getAttribute(), wave->getMonsterLevel());
    } else if (type == kArenaType) {
        role->initArenaEnemyWith(record->getAttribute());
        record->setEnemyType(3);
    } else {
        role->initWith(record->getID(), record->getAttribute(), m_missionData ? static_cast<int>(m_missionData->getAttrLV()) : 0);
    }
    role->setPosition(position);
    role->setRoleType(1);
    role->setRoleSubType(100);
    main->addRole(role, record->getResID());
    role->setPartnerNode(main, floorHeight());
    m_arrayEnemy->addObject(role);
    // Sent after the init calls and addRole, so the reported life is that of the finished role.
    CoopHooks::shared().addRole(monsterId, role->getUniqID(), static_cast<int>(role->getLife()), 1, position, appear);
    if (appear) {
        role->runAppearAction();
    } else {
        role->startAI();
    }
    return role;
}

// Takes the wave from the fight controls, in the end mode alone; for other types m_waveNumber
// stays as it is.
void VZMissionManager::updateMonsterWaveNum()
{
    const FightControlLayer* controls = hud();
    if (!m_missionData || m_missionData->getType() != kEndModeType || !controls) {
        return;
    }
    // Waves up to 49 are kept, and from 50 on the number is 51. The coins come from the row one
    // below: wave 10 reads row 9, wave 51 reads row 50, and waves 0 and 1 give no coins.
    m_waveNumber = controls->m_WaveNum > 49 ? 51 : controls->m_WaveNum;
    const VZDropData* row = m_waveNumber >= 2 ? m_missionData->getMonsterDropData(m_waveNumber - 1, 1) : nullptr;
    m_endCurWarCoin = row ? row->getCopperNum() : 0;
}

// Compares the removal queue with the enemy list by size, so it is also true when both are empty.
// That is why isMissionEnd asks for a released group as well.
bool VZMissionManager::allEnemyDead() const
{
    return m_arrayEnemyRemove->count() >= m_arrayEnemy->count();
}

bool VZMissionManager::isTriggerOver() const
{
    if (!m_missionData || !m_missionData->getDicTriggers()) {
        return true;
    }
    for (const auto& element : *m_missionData->getDicTriggers()) {
        if (!static_cast<VZTriggerData*>(element.getObject())->getISAppear()) {
            return false;
        }
    }
    return true;
}

// Without a current trigger and group this stays false, so a mission cannot end before its first
// group. An unfinished stream also blocks the end, since the enemies on the field may all be dead
// while more are queued.
bool VZMissionManager::isMissionEnd() const
{
    if (!m_currentTrigger || !m_currentMonsterGroup || !allEnemyDead() || !m_randomBursh.empty()) {
        return false;
    }
    engine::Array* groups = m_currentTrigger->getArrayMonsterGroup();
    // Compared by identity: the current group must be the very object at the end of the trigger's
    // list.
    const bool lastGroup = groups->count() > 0 && groups->objectAtIndex(groups->count() - 1) == m_currentMonsterGroup;
    return lastGroup && isTriggerOver();
}
