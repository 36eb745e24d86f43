#pragma once

#include "game/common/DataProperty.h"

#include <string>

// Temporary: the least of a tutorial guide that the static-data cache and the first guided
// battle need (trigger value and data), until the tutorial brings its full guide record.
class GuideData : public engine::Ref {
public:
    static GuideData* create();
    virtual bool init();

    QV_PROPERTY(int, ID)
    QV_PROPERTY(int, TriggerValue)
    QV_PROPERTY(std::string, Data)

public:
    // Reads a guide row (id in column 1, trigger value in 3, data in the extra column 8); the
    // cursor ends on the next row.
    void initWith(char** cells, int& column, bool extraColumns);

    GuideData();
};
