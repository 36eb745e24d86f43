/*
 * Reads the static tables into retained dictionaries and arrays once, when the shared manager is
 * first requested, and answers lookups from memory afterwards. The two loader templates walk a
 * table, let each record fill itself from the cells and hand it to a small callback that picks the
 * container and key. Construction makes the empty containers, init fills them, and the battle
 * caches start empty. The manager and DataManager depend on each other: the hub supplies the
 * database and the guide type, while loading the save can ask for these caches before the hub has
 * finished starting.
 */
#include "game/data/hub/DataCacheManager.h"

#include "engine/assets/PropertyList.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/tables/AchievementsData.h"
#include "game/data/tables/ChestData.h"
#include "game/data/hub/DataManager.h"
#include "game/data/tables/EquipBaseData.h"
#include "game/data/tables/ExpData.h"
#include "game/data/guide/GuideMessageStep.h"
#include "game/data/guide/GuideStep.h"
#include "game/data/tables/ItemData.h"
#include "game/data/tables/LoadingAlertData.h"
#include "game/data/StaticTable.h"
#include "game/data/tables/TaskData.h"
#include "game/data/tables/UpStarData.h"
#include "game/data/tables/UpStarRoleData.h"
#include "game/data/battle/VZBeAttackData.h"
#include "game/data/hub/VZHit.h"
#include "game/data/battle/VZHitLevelData.h"
#include "game/data/battle/VZShakeData.h"
#include "game/data/guide/strGuideConfig.h"

#include <cstdlib>
#include <string>

namespace {

// Row widths handed to forEachRow. Each has to agree with the table's columns and with the cells
// the record's initWith takes, so a new column means changing the width and the record together.
const int kItemColumns = 18;
const int kEquipBaseColumns = 9;
const int kHitColumns = 8;
const int kHitLevelColumns = 8;
const int kBeAttackColumns = 3;
const int kShakeColumns = 3;
const int kExpColumns = 3;
const int kConsumeColumns = 12;
const int kStarColumns = 16;
const int kScenarioColumns = 10;

DataCacheManager* s_manager = nullptr;

std::string selectAll(const char* table)
{
    return std::string("select * from ") + table;
}

// Reads every tutorial row of a table (the flag tells the records about the extra columns; what
// follows `keep` is handed on to each record's initWith).
template <typename T, typename Keep, typename... More>
void loadGuideTable(const std::string& table, int nonDataRows, int columns, bool extraColumns,
                    Keep keep, More... more)
{
    // A guide configuration may leave a table name empty; that part of the tutorial then loads no
    // rows and no query is built.
    if (table.empty()) {
        return;
    }
    StaticTable rows(" select * from " + table);
    rows.forEachRow(nonDataRows, columns, [&](char** cells, int& cursor) {
        T* record = T::create();
        // The record is filled before keep sees it, because the callbacks read their dictionary
        // key from the record itself. The same order holds in loadTable.
        record->initWith(cells, cursor, extraColumns, more...);
        keep(record);
    });
}

// Reads every data row of a table into records of type T, handing each to `keep`.
template <typename T, typename Keep>
void loadTable(const std::string& sql, int nonDataRows, int columns, Keep keep)
{
    StaticTable table(sql);
    table.forEachRow(nonDataRows, columns, [&keep](char** cells, int& cursor) {
        T* record = T::create();
        record->initWith(cells, cursor);
        keep(record);
    });
}

} // namespace

DataCacheManager::DataCacheManager()
    : m_DicRoleDataCache(nullptr), m_DicAttackDataCache(nullptr), m_DicHitLvDataCache(nullptr),
      m_DicBeAttackCacheData(nullptr), m_DicAnimateDataCache(nullptr), m_DicHitCache(nullptr),
      m_DicShakeCache(nullptr), m_DicExpDataCache(nullptr), m_DicMonsterDataCache(nullptr),
      m_DicItemDataCache(nullptr), m_DicEquipBaseDataCache(nullptr), m_ArrayChestData(nullptr),
      m_LoadingAlertData(nullptr), m_ArrayGuide(nullptr), m_DicGuideStep(nullptr),
      m_ScenarioStep(nullptr), m_DicSoundCache(nullptr), m_TaskData(nullptr),
      m_AchievementsData(nullptr), m_DicConsumeCache(nullptr), m_DicStarData(nullptr)
{
    // The list holds the addresses of the members, since assignRetained has to set the pointer
    // itself and not a copy. The loaders and cleanDataCache use these dictionaries without a null
    // test, so a new one belongs here and in the destructor's list.
    for (engine::Dictionary** cache :
         {&m_DicRoleDataCache, &m_DicAttackDataCache, &m_DicHitLvDataCache, &m_DicBeAttackCacheData,
          &m_DicAnimateDataCache, &m_DicHitCache, &m_DicShakeCache, &m_DicExpDataCache,
          &m_DicMonsterDataCache, &m_DicItemDataCache, &m_DicEquipBaseDataCache, &m_DicGuideStep,
          &m_ScenarioStep, &m_DicSoundCache, &m_DicStarData}) {
        engine::assignRetained(*cache, engine::Dictionary::create());
    }
    setDicConsumeCache(engine::Array::create());
    setArrayGuide(engine::Array::create());
    // These calls run inside the constructor, before s_manager is assigned. Code reached from them
    // must not ask for shareManager, which would start building a second manager.
    setLoadingAlertData(LoadingAlertData::create());
    setTaskData(TaskData::create());
    setArrayChestData(ChestData::getChestDatas());
    setAchievementsData(AchievementsData::create());
    VZLeakUtils::share()->addClass("DataCacheManager");
}

DataCacheManager::~DataCacheManager()
{
    // Gives back the one reference the constructor took on each container. A property missing from
    // this list would keep its object alive after the manager is gone.
    for (engine::Ref* owned :
         std::initializer_list<engine::Ref*>{m_DicRoleDataCache, m_DicAttackDataCache,
          m_DicHitLvDataCache, m_DicBeAttackCacheData, m_DicAnimateDataCache, m_DicHitCache,
          m_DicShakeCache, m_DicExpDataCache, m_DicMonsterDataCache, m_DicItemDataCache,
          m_DicEquipBaseDataCache, m_ArrayChestData, m_LoadingAlertData, m_ArrayGuide,
          m_DicGuideStep, m_ScenarioStep, m_DicSoundCache,
          m_TaskData, m_AchievementsData, m_DicConsumeCache, m_DicStarData}) {
        if (owned) {
            owned->release();
        }
    }
    VZLeakUtils::share()->removeClass("DataCacheManager");
}

DataCacheManager* DataCacheManager::shareManager()
{
    if (!s_manager) {
        // The hub starts first: loading the save reaches these caches and creates them then.
        DataManager::shareDataManager();
    }
    // The test is repeated because starting the hub may have come back here and created the
    // manager already. Without it a second one would replace the first, and pointers handed out
    // earlier would belong to a different set of caches.
    if (!s_manager) {
        // Assigned before init, so that code reached while the tables load gets this manager and
        // does not start another.
        s_manager = new DataCacheManager();
        s_manager->init();
    }
    return s_manager;
}

bool DataCacheManager::init()
{
    // The ordinary and the season tables fill the same two dictionaries, so an id has to be unique
    // across both tables of a pair to keep its own record.
    loadItems("itemdata");
    loadEquipBases("equipbase");
    loadItems("seasonItemdata");
    loadEquipBases("seasonEquipbase");
    loadCombatTables();
    loadGuideTables();
    loadUpStarTables();
    return true;
}

void DataCacheManager::loadItems(const char* table)
{
    loadTable<ItemData>(selectAll(table), 2, kItemColumns, [this](ItemData* item) {
        // The cast selects the integer-keyed form of the dictionary. getItemDataByID casts in the
        // same way, and a lookup by text would not be the same kind of key.
        m_DicItemDataCache->setObject(item, static_cast<intptr_t>(item->getID()));
    });
}

void DataCacheManager::loadEquipBases(const char* table)
{
    loadTable<EquipBaseData>(selectAll(table), 2, kEquipBaseColumns, [this](EquipBaseData* base) {
        m_DicEquipBaseDataCache->setObject(base, static_cast<intptr_t>(base->getID()));
    });
}

void DataCacheManager::loadCombatTables()
{
    loadTable<VZBeAttackData>(selectAll("beAttack"), 2, kBeAttackColumns,
                              [this](VZBeAttackData* reaction) {
                                  m_DicBeAttackCacheData->setObject(reaction,
                                                                    reaction->getBeAttackType());
                              });
    loadTable<VZHitLevelData>(selectAll("hitLevel"), 2, kHitLevelColumns,
                              [this](VZHitLevelData* level) {
                                  m_DicHitLvDataCache->setObject(
                                      level, static_cast<intptr_t>(level->getLV()));
                              });
    loadTable<VZHit>(selectAll("hit"), 1, kHitColumns, [this](VZHit* hit) {
        // Hits are kept in two levels, first by role id and then by hit name, so two roles can use
        // the same hit name. The inner dictionary is made when the first hit of a role is read.
        engine::Dictionary* hits =
            static_cast<engine::Dictionary*>(m_DicHitCache->objectForKey(hit->getRoleID()));
        if (!hits) {
            hits = engine::Dictionary::create();
            m_DicHitCache->setObject(hits, hit->getRoleID());
        }
        hits->setObject(hit, hit->getHitName());
    });
    loadTable<VZShakeData>(selectAll("shake"), 2, kShakeColumns, [this](VZShakeData* shake) {
        m_DicShakeCache->setObject(shake, shake->getType());
    });
    loadTable<ExpData>(" select * from exp", 2, kExpColumns, [this](ExpData* exp) {
        m_DicExpDataCache->setObject(exp, static_cast<intptr_t>(exp->getLV()));
    });
}

void DataCacheManager::loadGuideTables()
{
    // The hub chooses the guide type in its constructor, so the value is ready even when this runs
    // in the middle of the hub's own init.
    const int type = DataManager::shareDataManager()->getGuideType();
    // The type indexes s_guideConfig, where 0 to 3 are accepted. Any other value leaves the guide,
    // step and scenario caches empty.
    if (type < 0 || type > 3) {
        return;
    }
    const strGuideConfig& config = s_guideConfig[type];
    // Configurations with extra columns have two more in both the step and the guide table: a step
    // row is then 19 cells wide instead of 17, and a guide row 10 instead of 8.
    const int extra = config.extraColumns ? 2 : 0;
    // Steps are loaded before guides because the step dictionary is passed to each guide's
    // initWith. In the other order the guides would be given an empty one.
    loadGuideTable<GuideStep>(config.stepTable, 2, 17 + extra, config.extraColumns,
                              [this](GuideStep* step) {
                                  m_DicGuideStep->setObject(step, std::to_string(step->getCode()));
                              });
    loadGuideTable<GuideData>(config.guideTable, 2, 8 + extra, config.extraColumns,
                              [this](GuideData* guide) { m_ArrayGuide->addObject(guide); },
                              m_DicGuideStep);
    // The scenario width stays the same for both kinds of configuration; only the flag is passed
    // on to the record.
    loadGuideTable<GuideMessageStep>(config.scenarioTable, 1, kScenarioColumns,
                                     config.extraColumns, [this](GuideMessageStep* line) {
                                         m_ScenarioStep->setObject(line,
                                                                   std::to_string(line->getCode()));
                                     });
}

GuideData* DataCacheManager::getMissionGuideData() const
{
    return static_cast<GuideData*>(m_ArrayGuide->objectAtIndex(0));
}

bool DataCacheManager::isGuideMission(const std::string& missionId) const
{
    const GuideData* guide = getMissionGuideData();
    // The id is compared by its number, so "007" matches a trigger value of 7, and text that does
    // not start with a number counts as 0.
    return guide && std::atoi(missionId.c_str()) == guide->getTriggerValue();
}

void DataCacheManager::loadUpStarTables()
{
    // Costs go into an array and not a dictionary, which keeps the table order that
    // getUpStarDataById relies on when it returns the first match.
    loadTable<UpStarData>(selectAll("Consume"), 2, kConsumeColumns,
                          [this](UpStarData* cost) { m_DicConsumeCache->addObject(cost); });
    loadTable<UpStarRoleData>(selectAll("Base_value"), 2, kStarColumns,
                              [this](UpStarRoleData* star) {
                                  m_DicStarData->setObject(star, star->getID());
                              });
}

ItemData* DataCacheManager::getItemDataByID(int itemId) const
{
    return static_cast<ItemData*>(m_DicItemDataCache->objectForKey(static_cast<intptr_t>(itemId)));
}

UpStarData* DataCacheManager::getUpStarDataById(const std::string& id) const
{
    for (engine::Ref* object : *m_DicConsumeCache) {
        UpStarData* cost = static_cast<UpStarData*>(object);
        if (cost->getID() == id) {
            return cost;
        }
    }
    return nullptr;
}

engine::Dictionary* DataCacheManager::addAnimateData(const std::string& path)
{
    engine::Dictionary* data = engine::PropertyList::dictionaryWithContentsOfFile(path);
    // A list that could not be read is not cached, so the caller gets null and a later call tries
    // the file again.
    if (data) {
        m_DicAnimateDataCache->setObject(data, path);
    }
    return data;
}

void DataCacheManager::cleanDataCache()
{
    m_DicRoleDataCache->removeAllObjects();
    m_DicAttackDataCache->removeAllObjects();
    m_DicMonsterDataCache->removeAllObjects();
    // The keys of the sound cache are the effect names to unload; the values are not used here.
    for (const auto& element : *m_DicSoundCache) {
        engine::SimpleAudioEngine::getInstance()->unloadEffect(element.getStrKey());
    }
}
