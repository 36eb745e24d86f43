#pragma once

#include "engine/base/Array.h"
#include "game/common/DataProperty.h"

#include <string>
#include <vector>

class VZMissionCache;

// One wave trigger of a mission: when the farthest hero reaches PosX its groups are released.
class VZTriggerData : public engine::Ref {
public:
    static VZTriggerData* create();
    virtual bool init();

    QV_PROPERTY(int, ID)
    QV_PROPERTY(float, PosX)
    QV_PROPERTY(bool, ISAppear)
    QV_PROPERTY(std::vector<std::string>, MonsterGroups)
    QV_PROPERTY(engine::Array*, ArrayMonsterGroup)

public:
    // Builds the groups of MonsterGroups that hold at least one loaded monster.
    void initMonsterGroupData(VZMissionCache* missionCache);

    VZTriggerData();
    ~VZTriggerData() override;

private:
    engine::Array* m_ownedGroups;
};
