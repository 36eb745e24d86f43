#pragma once

#include "game/common/DataProperty.h"

#include <string>

// One projectile definition (table "thrrow").
class VZRemoteAttackData : public engine::Ref {
public:
    static VZRemoteAttackData* create();
    virtual bool init();

    QV_PROPERTY(std::string, ID)
    QV_PROPERTY(int, PosType)
    QV_PROPERTY(int, ObjectType)
    QV_PROPERTY(int, AttackTimes)
    QV_PROPERTY(int, Distance)
    QV_PROPERTY(bool, ISTrackRole)
    QV_PROPERTY(bool, ISOnlyAttackObject)
    QV_PROPERTY(bool, ISPenetration)

public:
    // Stores the id and reads its row, when there is one.
    void initWith(const std::string& id);

    VZRemoteAttackData();
    ~VZRemoteAttackData() override;
};
