#pragma once

#include "game/common/DataProperty.h"

#include <string>

// How a struck role reacts (table "beAttack", read from its first column on).
class VZBeAttackData : public engine::Ref {
public:
    static VZBeAttackData* create();
    virtual bool init();

    QV_PROPERTY(std::string, BeAttackType)
    QV_PROPERTY(int, LV)
    QV_PROPERTY(bool, ISFlapX)

public:
    void initWith(char** cells, int& column);
    // Reads the row whose type is `name`.
    void initWithName(const std::string& name);

    VZBeAttackData();
    ~VZBeAttackData() override;
};
