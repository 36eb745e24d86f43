#include "game/battle/VZMissionManager.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "game/battle/VZRole.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/BackPackItemData.h"
#include "game/data/ItemData.h"
#include "game/data/VZMissionData.h"

namespace {

engine::Array* newArray()
{
    engine::Array* array = engine::Array::create();
    array->retain();
    return array;
}

engine::Dictionary* newDictionary()
{
    engine::Dictionary* dictionary = engine::Dictionary::create();
    dictionary->retain();
    return dictionary;
}

} // namespace

VZMissionManager::VZMissionManager()
    : m_arrayRoles(newArray()), m_arrayPartner(newArray()), m_arrayEnemy(newArray()), m_arrayRemote(newArray()),
      m_arrayObstacles(newArray()), m_arrayDropItems(newArray()), m_arrayPartnerRemove(newArray()),
      m_arrayEnemyRemove(newArray()), m_arrayRemoteRemove(newArray()), m_arrayObstaclesRemove(newArray()),
      m_dicCurrentSounds(newDictionary()), m_dicDropItems(newDictionary())
{
    VZLeakUtils::share()->addClass("VZMissionManager");
}

VZMissionManager::~VZMissionManager()
{
    setMissionData(nullptr);
    setHero(nullptr);
    for (engine::Ref* owned : std::initializer_list<engine::Ref*>{m_arrayRoles, m_arrayPartner, m_arrayEnemy,
             m_arrayRemote, m_arrayObstacles, m_arrayDropItems, m_arrayPartnerRemove, m_arrayEnemyRemove,
             m_arrayRemoteRemove, m_arrayObstaclesRemove, m_dicCurrentSounds, m_dicDropItems}) {
        owned->release();
    }
    VZLeakUtils::share()->removeClass("VZMissionManager");
}

void VZMissionManager::setMissionData(VZMissionData* mission)
{
    engine::assignRetained(m_missionData, mission);
}

void VZMissionManager::setHero(VZRole* hero)
{
    engine::assignRetained(m_hero, hero);
}

void VZMissionManager::addDropItem(ItemData* item)
{
    if (!item) {
        return;
    }
    BackPackItemData* sum = dynamic_cast<BackPackItemData*>(m_dicDropItems->objectForKey(static_cast<intptr_t>(item->getID())));
    if (!sum) {
        sum = BackPackItemData::create();
        sum->setItemID(item->getID());
        m_dicDropItems->setObject(sum, static_cast<intptr_t>(item->getID()));
    }
    sum->setItemNum(sum->getItemNum() + item->getItemNum());
}

void VZMissionManager::step()
{
    ++m_stepCount;
    m_dicCurrentSounds->removeAllObjects();
}

void VZMissionManager::exitMission()
{
    m_exited = true;
}

void VZMissionManager::runWorldFpsChange(float fps, float)
{
    m_roleFps = fps;
}
