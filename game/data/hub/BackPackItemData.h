#pragma once

#include "game/common/DataProperty.h"

#include <string>

// One row of the save table `backpack`: a loose stack, or one unit worn by a hero. Also used as
// a removal request (MainKey names the row, ItemNum the units to take off).
class BackPackItemData : public engine::Ref {
public:
    static BackPackItemData* create();
    virtual bool init();

    QV_PROPERTY(int, MainKey)
    QV_PROPERTY(int, ItemID)
    QV_PROPERTY(int, ItemNum)
    QV_PROPERTY(int, LV)
    QV_PROPERTY(std::string, RoleID)
    QV_PROPERTY(int, EquipIndex)

public:
    // Fills the six fields from consecutive cells in table order and advances the cursor by six.
    void initWith(char** cells, int& column);

    BackPackItemData();
    ~BackPackItemData() override;
};
