#pragma once

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "game/common/DataProperty.h"
#include "game/data/battle/EndModeItem.h"

#include <string>
#include <vector>

class VZDropData;
class VZMissionCache;
class VZMonsterGroupData;

// One battle (table "mission"): its map, wave triggers, obstacles, drops, hero limits and
// attribute settings. Screens read the row only; a battle load builds the rest.
class VZMissionData : public engine::Ref {
public:
    static VZMissionData* create();
    virtual bool init();

    QV_PROPERTY(std::string, MissionID)
    QV_PROPERTY(std::string, Name)
    QV_PROPERTY(int, Type)
    QV_PROPERTY(int, Map)
    QV_PROPERTY(std::string, Icon)
    QV_PROPERTY(std::string, IconInfo)
    QV_PROPERTY(std::string, Des)
    QV_PROPERTY(std::string, Sound)
    QV_PROPERTY(std::string, ObstacleGroup)
    QV_PROPERTY(VZMonsterGroupData*, Obstacle)
    QV_PROPERTY(int, RecomandLV)
    QV_PROPERTY(std::string, Recomand)
    QV_PROPERTY(std::vector<std::string>, BossIDs)
    QV_PROPERTY(std::vector<float>, TrigersX)
    QV_PROPERTY(std::vector<std::string>, Triggers)
    QV_PROPERTY(engine::Dictionary*, DicTriggers)
    QV_PROPERTY(float, AttrLV)
    QV_PROPERTY(float, AttrPer)
    QV_PROPERTY(int, MinHeros)
    QV_PROPERTY(int, MaxHeros)
    QV_PROPERTY_READONLY(engine::Array*, DropData)
    QV_PROPERTY_READONLY(engine::Array*, DropEliteData)
    QV_PROPERTY_READONLY(engine::Array*, DropBossData)
    QV_PROPERTY_READONLY(engine::Dictionary*, DicDropDatas)
    QV_PROPERTY_READONLY(engine::Dictionary*, DicDropEliteDatas)
    QV_PROPERTY_READONLY(engine::Dictionary*, DicDropBossDatas)
    QV_PROPERTY_READONLY(int, EndModeAttackAttrPer)
    QV_PROPERTY_READONLY(int, EndModeDefenseAttrPer)
    QV_PROPERTY_READONLY(int, EndModeLifeAttrPer)
    QV_PROPERTY_READONLY(VZMissionCache*, MissionCache)

public:
    void initWith(const std::string& missionId);
    void initMonsterGroupData(const std::string& missionId);
    // Unloads and drops the cached monsters this mission does not use, preloads and adds its own.
    void cacheToManager();
    // Uses up the end-mode bonus items or applies the tower's inspire level.
    void InitEndModeAddAttrPer();

    // The drop list of an enemy type (1 normal, 2 elite, 3 boss); none for any other type.
    engine::Array* getDropDataOfEnemy(int enemyType) const;
    VZDropData* getMonsterDropDataEx(int key, int kind) const;
    VZDropData* getMonsterDropData(int key, int kind) const;
    bool getEndModeItemAddAttr(EndModeItem& out) const;
    static EndModeItem getEndModeItemAddAttrPer(const std::string& id);
    static int getEndModeItemAddAttrPerInt(int id);

    VZMissionData();
    ~VZMissionData() override;

private:
    void initTriggers();
    void initObstacle();
    void initDropArrays();
    void initModeDrops();
    void initEndModeItems();
    void initTowerInspire();

    std::string m_dropIds = "0";
    std::string m_dropEliteIds = "0";
    std::string m_dropBossIds = "0";
    int m_randItemId = 0;
    // What the record owns; the setters of DicTriggers and Obstacle take no reference.
    engine::Dictionary* m_ownedTriggers = nullptr;
    VZMonsterGroupData* m_ownedObstacle = nullptr;
};
