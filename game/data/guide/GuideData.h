#pragma once

#include "engine/base/Array.h"
#include "game/common/DataProperty.h"

#include <string>

namespace engine {
class Dictionary;
} // namespace engine

// One tutorial guide: a row of the guide table of the current tutorial type. When it starts
// (TriggerType compared with TriggerValue) and its steps in playing order. The first guide of
// the table is the mission guide: its trigger value is the first guided battle's mission and
// its Data that battle's heroes.
class GuideData : public engine::Ref {
public:
    static GuideData* create();
    virtual bool init();

    QV_PROPERTY(int, ID)
    QV_PROPERTY(int, TriggerType)
    QV_PROPERTY(int, TriggerValue)
    QV_PROPERTY(bool, ISMainUI)
    QV_PROPERTY(bool, ISCloseAllUI)
    QV_PROPERTY(int, CompletIndex)
    QV_PROPERTY_RETAIN(engine::Array, Step)
    QV_PROPERTY(std::string, Data)

public:
    // Reads a guide row (8 columns, 10 with the extra columns); its ";"-list of step codes is
    // looked up in the step dictionary, which must be loaded first, and codes that are not
    // found are left out. The cursor ends on the next row.
    void initWith(char** cells, int& column, bool extraColumns, engine::Dictionary* steps);

    GuideData();
    ~GuideData() override;
};
