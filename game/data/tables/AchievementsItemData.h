/*
 * Declares a single achievement record; create() gives it blank, and initWith fills it from the
 * cells at the column and advances that column by five.
 */
#pragma once

#include "game/common/DataProperty.h"

#include <string>

// One achievement of "achievements_free" (every column read).
class AchievementsItemData : public engine::Ref {
public:
    static AchievementsItemData* create();
    virtual bool init();

    QV_PROPERTY(std::string, ID)
    QV_PROPERTY(std::string, Describe)
    QV_PROPERTY(int, Type)
    QV_PROPERTY(int, Data)
    QV_PROPERTY(std::string, Key)

public:
    void initWith(char** cells, int& column);

    AchievementsItemData();
};
