#pragma once

#include "game/common/DataProperty.h"

#include <string>
#include <vector>

// One chapter of a mission mode: its id, name, mission ids in play order and chest tips.
class VZMissionChapterItemData : public engine::Ref {
public:
    static VZMissionChapterItemData* create();
    virtual bool init();

    QV_PROPERTY(std::string, ID)
    QV_PROPERTY(std::string, Name)
    QV_PROPERTY(std::vector<std::string>, Missions)
    QV_PROPERTY(std::string, Chests)

public:
    // Reads four cells from the cursor and advances it by four.
    void initWith(char** cells, int& cursor);

    VZMissionChapterItemData();
    ~VZMissionChapterItemData() override;
};
