#pragma once

#include "game/common/DataProperty.h"

#include <string>
#include <vector>

class VZMissionCache;

// One wave of monsters (table "monster_group"); loading it puts its monsters into the mission's
// monster cache.
class VZMonsterGroupData : public engine::Ref {
public:
    static VZMonsterGroupData* create();
    virtual bool init();

    QV_PROPERTY(std::string, ID)
    QV_PROPERTY(float, PosX)
    QV_PROPERTY(std::vector<std::string>, MonsterID)
    QV_PROPERTY(std::vector<int>, MonsterNum)
    QV_PROPERTY(bool, ISAppear)
    QV_PROPERTY(int, OverMonster)
    QV_PROPERTY(int, Type)
    QV_PROPERTY(int, MonsterTotalNum)
    QV_PROPERTY(std::vector<std::string>, szMonsterData)

public:
    void initWith(const std::string& groupId, VZMissionCache* missionCache);
    void countMonsterNum(VZMissionCache* missionCache);

    VZMonsterGroupData();
    ~VZMonsterGroupData() override;
};
