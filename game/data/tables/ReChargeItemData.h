#pragma once

#include "game/common/DataProperty.h"

#include <string>

// One top-up pack of "recharge".
class ReChargeItemData : public engine::Ref {
public:
    static ReChargeItemData* create();
    virtual bool init();

    QV_PROPERTY(std::string, ID)
    QV_PROPERTY(std::string, Icon)
    QV_PROPERTY(int, ItemID)
    QV_PROPERTY(int, Price)
    QV_PROPERTY(int, Num)
    QV_PROPERTY(int, Type)
    QV_PROPERTY(int, PriceRmb)

public:
    // Skips the key cell and reads the row; the cursor ends on the next row.
    void initWith(char** cells, int& column);

    ReChargeItemData();
};
