#pragma once

#include "game/common/DataProperty.h"

// The hit-stop and slow-motion effect of one hit level (table "hitLevel").
class VZHitLevelData : public engine::Ref {
public:
    static VZHitLevelData* create();
    virtual bool init();

    QV_PROPERTY(int, LV)
    QV_PROPERTY(int, SharkLV)
    QV_PROPERTY(int, StopFrame)
    QV_PROPERTY(int, FPS)
    QV_PROPERTY(float, FpsTime)
    QV_PROPERTY(int, RoleObject)
    QV_PROPERTY(bool, ISHited)

public:
    // Skips the id cell and reads the row; the cursor ends on the next row.
    void initWith(char** cells, int& column);
    // Reads the row whose id is the level (LV itself is left as it is).
    void initWith(int level);

    VZHitLevelData();
    ~VZHitLevelData() override;
};
