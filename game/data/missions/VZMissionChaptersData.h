#pragma once

#include "engine/base/Array.h"
#include "game/common/DataProperty.h"

// The chapters of one mission type, in the order the chapter query yields them.
class VZMissionChaptersData : public engine::Ref {
public:
    // Type -1: the hub's current mission type. None when the mode has no chapter.
    static VZMissionChaptersData* create(int type);
    virtual bool init(int type);

    QV_PROPERTY(engine::Array*, ArrayChapters)

public:
    VZMissionChaptersData();
    ~VZMissionChaptersData() override;

private:
    engine::Array* m_ownedChapters;
};
