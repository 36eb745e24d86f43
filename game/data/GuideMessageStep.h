#pragma once

#include "game/common/DataProperty.h"

// Temporary: the least of a tutorial dialogue line that the static-data cache needs (its code),
// until the tutorial brings its full line record.
class GuideMessageStep : public engine::Ref {
public:
    static GuideMessageStep* create();
    virtual bool init();

    QV_PROPERTY(int, Code)

public:
    // Reads a scenario row (the code in column 1); the cursor ends on the next row.
    void initWith(char** cells, int& column, bool extraColumns);

    GuideMessageStep();
};
