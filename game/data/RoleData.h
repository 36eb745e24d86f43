#pragma once

#include "game/data/DataProperty.h"

#include <string>

// Temporary: the least of a hero's saved row that the static records read (id, level, star),
// until the player's save brings the real row.
class RoleData : public engine::Ref {
public:
    static RoleData* create();
    virtual bool init();

    QV_PROPERTY(std::string, RoleID)
    QV_PROPERTY(int, LV)
    QV_PROPERTY(int, Star)

public:
    RoleData();
    ~RoleData() override;
};
