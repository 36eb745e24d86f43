#pragma once

#include "engine/base/Array.h"
#include "game/common/DataProperty.h"

// Every top-up pack, read anew from "recharge" by each create().
class ReChargeData : public engine::Ref {
public:
    static ReChargeData* create();
    virtual bool init();

    QV_PROPERTY_RETAIN(engine::Array, ArrayReChargeData)

public:
    ReChargeData();
    ~ReChargeData() override;
};
