#pragma once

#include "game/common/DataProperty.h"
#include "game/data/hub/VZAttackHurtData.h"
#include "game/data/battle/VZBeAttackData.h"
#include "game/data/battle/VZHitLevelData.h"

#include <string>

// One hit of an attack animation (table "hit"), linked to its reaction and hit level.
class VZHit : public engine::Ref {
public:
    static VZHit* create();
    virtual bool init();

    QV_PROPERTY(float, Hurt)
    QV_PROPERTY(std::string, HitName)
    QV_PROPERTY(std::string, BeAttackName)
    QV_PROPERTY(std::string, BeAttackEffect)
    QV_PROPERTY(std::string, RoleID)
    QV_PROPERTY(int, AttackLV)
    QV_PROPERTY(int, ShakeLV)
    QV_PROPERTY_RETAIN(VZBeAttackData, BeAttackData)
    QV_PROPERTY_RETAIN(VZHitLevelData, HitLevelData)
    QV_PROPERTY_RETAIN(VZAttackHurtData, AttackHurtData)
    QV_PROPERTY(int, Type)

public:
    // Skips the key cell, reads the row, then links the reaction and the hit level.
    void initWith(char** cells, int& column);
    // A hit the table lacks: the default reaction and hit level 0.
    void initWith(const std::string& roleId, const std::string& hitName);

    VZHit();
    ~VZHit() override;

private:
    void linkRecords();
};
