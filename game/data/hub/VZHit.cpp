/*
 * Builds a hit and ties it to two further records: the reaction of the one who is struck, found by
 * name, and the hit level, found by the shake level. Both ways of initialising end in linkRecords,
 * which prefers the shared caches and builds a record itself when they have none.
 */
#include "game/data/hub/VZHit.h"

#include "game/common/VZLeakUtils.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/StaticTable.h"

VZHit::VZHit()
    : m_Hurt(1.0f), m_AttackLV(0), m_ShakeLV(0), m_BeAttackData(nullptr), m_HitLevelData(nullptr),
      m_AttackHurtData(nullptr), m_Type(0)
{
    VZLeakUtils::share()->addClass("VZHit");
}

VZHit::~VZHit()
{
    setBeAttackData(nullptr);
    setHitLevelData(nullptr);
    setAttackHurtData(nullptr);
    VZLeakUtils::share()->removeClass("VZHit");
}

VZHit* VZHit::create()
{
    return engine::createWithInit<VZHit>();
}

bool VZHit::init()
{
    return true;
}

void VZHit::initWith(char** cells, int& column)
{
    m_RoleID = StaticTable::text(cells, ++column);
    m_HitName = StaticTable::text(cells, ++column);
    m_BeAttackEffect = StaticTable::text(cells, ++column);
    m_ShakeLV = StaticTable::integer(cells, ++column);
    m_AttackLV = StaticTable::integer(cells, ++column);
    m_BeAttackName = StaticTable::text(cells, ++column);
    m_Hurt = StaticTable::decimal(cells, ++column);
    ++column;
    // Has to follow the reads, since the reaction name and shake level are the lookup keys.
    linkRecords();
}

void VZHit::initWith(const std::string& roleId, const std::string& hitName)
{
    m_RoleID = roleId;
    m_HitName = hitName;
    // No table is read here, so the links are made with the reaction name and shake level the hit
    // already has.
    linkRecords();
}

void VZHit::linkRecords()
{
    DataCacheManager* cache = DataCacheManager::shareManager();
    VZBeAttackData* reaction = static_cast<VZBeAttackData*>(
        cache->getDicBeAttackCacheData()->objectForKey(m_BeAttackName));
    // On a cache miss the hit gets a record of its own, which this method does not add to the
    // cache.
    if (!reaction) {
        reaction = VZBeAttackData::create();
        reaction->initWithName(m_BeAttackName);
    }
    setBeAttackData(reaction);

    VZHitLevelData* level = static_cast<VZHitLevelData*>(
        cache->getDicHitLvDataCache()->objectForKey(static_cast<intptr_t>(m_ShakeLV)));
    if (!level) {
        level = VZHitLevelData::create();
        level->initWith(m_ShakeLV);
    }
    setHitLevelData(level);
}
