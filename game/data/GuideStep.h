#pragma once

#include "game/common/DataProperty.h"

// Temporary: the least of a tutorial step that the static-data cache needs (its code), until
// the tutorial brings its full step record.
class GuideStep : public engine::Ref {
public:
    static GuideStep* create();
    virtual bool init();

    QV_PROPERTY(int, Code)

public:
    // Reads a step row (the code in column 1); the cursor ends on the next row.
    void initWith(char** cells, int& column, bool extraColumns);

    GuideStep();
};
