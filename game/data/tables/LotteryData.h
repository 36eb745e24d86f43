#pragma once

#include "game/common/DataProperty.h"

#include <string>

// One entry of the lucky-wheel schedule "lucky_day_free": a period of two day-first dates
// joined by "-" and the wheel's content for it.
class LotteryData : public engine::Ref {
public:
    static LotteryData* create();
    virtual bool init();

    QV_PROPERTY(std::string, LotteryTime)
    QV_PROPERTY(std::string, LotteryTimeFrom)
    QV_PROPERTY(std::string, LotteryTimeTo)
    QV_PROPERTY(std::string, LotteryRewardInfo)

public:
    // Skips the key cell, reads the period and the content; the cursor ends on the next row.
    // A period without "-" is the one day it names.
    void initWith(char** cells, int& column);

    LotteryData();
    ~LotteryData() override;
};
