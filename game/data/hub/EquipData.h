#pragma once

#include "game/data/tables/EquipBaseData.h"
#include "game/data/tables/ItemData.h"

// An item record linked to the cached base values of its equipment id.
class EquipData : public ItemData {
public:
    static EquipData* create();

    QV_PROPERTY(int, EquipLV)
    // Not retained: the static-data cache keeps it alive.
    QV_PROPERTY(EquipBaseData*, EquipBaseData)

public:
    // Copies the cached item of the id and links its cached base values, each when there is one.
    void initWithID(int itemId);

    EquipData();
    ~EquipData() override;
};
