#pragma once

#include "game/common/DataProperty.h"

#include <string>

// One loading-screen tip of "loading".
class LoadingAlertItemData : public engine::Ref {
public:
    static LoadingAlertItemData* create();
    virtual bool init();

    QV_PROPERTY(std::string, Alert)

public:
    // Skips the key cell and reads the tip; the cursor ends on the next row.
    void initWith(char** cells, int& column);
};
