/*
 * Keeps the tips in one array that init() appends to, so a second init() would list them twice.
 */
#pragma once

#include "engine/base/Array.h"
#include "game/common/DataProperty.h"

// Every loading-screen tip, in table order.
class LoadingAlertData : public engine::Ref {
public:
    static LoadingAlertData* create();
    virtual bool init();

    QV_PROPERTY_RETAIN(engine::Array, ArrayAlerts)

public:
    LoadingAlertData();
    ~LoadingAlertData() override;
};
