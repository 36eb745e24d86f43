#pragma once

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "game/common/DataProperty.h"
#include "game/data/tables/AchievementsData.h"
#include "game/data/guide/GuideData.h"
#include "game/data/tables/ItemData.h"
#include "game/data/tables/LoadingAlertData.h"
#include "game/data/tables/TaskData.h"
#include "game/data/tables/UpStarData.h"

// The static tables kept in memory, loaded once at first use, and the caches a battle fills
// while it loads (role animations, attacks, monsters, sounds), emptied with its resources.
// Item and equipment caches are keyed by the integer item id, hit levels by their integer level;
// the other dictionaries by text.
class DataCacheManager : public engine::Ref {
public:
    static DataCacheManager* shareManager();
    virtual bool init();

    QV_PROPERTY_RETAIN(engine::Dictionary, DicRoleDataCache)
    QV_PROPERTY_RETAIN(engine::Dictionary, DicAttackDataCache)
    QV_PROPERTY_RETAIN(engine::Dictionary, DicHitLvDataCache)
    QV_PROPERTY_RETAIN(engine::Dictionary, DicBeAttackCacheData)
    QV_PROPERTY_RETAIN(engine::Dictionary, DicAnimateDataCache)
    QV_PROPERTY_RETAIN(engine::Dictionary, DicHitCache)
    QV_PROPERTY_RETAIN(engine::Dictionary, DicShakeCache)
    QV_PROPERTY_RETAIN(engine::Dictionary, DicExpDataCache)
    QV_PROPERTY_RETAIN(engine::Dictionary, DicMonsterDataCache)
    QV_PROPERTY_RETAIN(engine::Dictionary, DicItemDataCache)
    QV_PROPERTY_RETAIN(engine::Dictionary, DicEquipBaseDataCache)
    QV_PROPERTY_RETAIN(engine::Array, ArrayChestData)
    QV_PROPERTY_RETAIN(LoadingAlertData, LoadingAlertData)
    QV_PROPERTY_RETAIN(engine::Array, ArrayGuide)
    QV_PROPERTY_RETAIN(engine::Dictionary, DicGuideStep)
    QV_PROPERTY_RETAIN(engine::Dictionary, ScenarioStep)
    QV_PROPERTY_RETAIN(engine::Dictionary, DicSoundCache)
    QV_PROPERTY_RETAIN(TaskData, TaskData)
    QV_PROPERTY_RETAIN(AchievementsData, AchievementsData)
    QV_PROPERTY_RETAIN(engine::Array, DicConsumeCache)
    QV_PROPERTY_RETAIN(engine::Dictionary, DicStarData)

public:
    // The cached item of an id, or none.
    ItemData* getItemDataByID(int itemId) const;
    // The first guide of the tutorial (the mission guide), or none.
    GuideData* getMissionGuideData() const;
    // True when the mission id's value is the mission guide's trigger value.
    bool isGuideMission(const std::string& missionId) const;
    // The first star-up cost row whose ID equals the id, in table order, or none.
    UpStarData* getUpStarDataById(const std::string& id) const;
    // Reads the property list at `path` into the animation cache (replacing an earlier one) and
    // returns it; the cache keeps it for the whole run.
    engine::Dictionary* addAnimateData(const std::string& path);
    // Empties the role-data, attack-data and monster caches of a battle and unloads the sound
    // effects the sound cache names (its entries stay).
    void cleanDataCache();

    DataCacheManager();
    ~DataCacheManager() override;

private:
    void loadItems(const char* table);
    void loadEquipBases(const char* table);
    void loadCombatTables();
    void loadGuideTables();
    void loadUpStarTables();
};
