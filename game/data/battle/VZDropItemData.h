#pragma once

#include "game/common/DataProperty.h"

// One item of a drop table with its probability.
class VZDropItemData : public engine::Ref {
public:
    static VZDropItemData* create();
    virtual bool init();

    QV_PROPERTY(int, ItemID)
    QV_PROPERTY(int, Probability)

public:
    VZDropItemData();
    ~VZDropItemData() override;
};
