#pragma once

#include "game/common/DataProperty.h"

// The experience figure of one hero level (table "exp").
class ExpData : public engine::Ref {
public:
    static ExpData* create();
    virtual bool init();

    QV_PROPERTY(int, LV)
    QV_PROPERTY(int, Exp)

public:
    // Skips the key cell and reads lv and exp; the cursor ends on the next row.
    void initWith(char** cells, int& column);
    // Reads the row of that level; LV becomes the level either way.
    void initWith(int level);

    ExpData();
    ~ExpData() override;
};
