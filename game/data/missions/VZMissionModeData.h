#pragma once

#include "game/common/DataProperty.h"

#include <string>
#include <vector>

// A mission mode record; chapters are read through the chapter query instead.
class VZMissionModeData : public engine::Ref {
public:
    static VZMissionModeData* create();
    virtual bool init();

    QV_PROPERTY(int, ID)
    QV_PROPERTY(std::string, Name)
    QV_PROPERTY(int, Type)
    QV_PROPERTY(std::vector<int>, Chapters)

public:
    VZMissionModeData();
    ~VZMissionModeData() override;
};
