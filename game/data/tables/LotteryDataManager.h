#pragma once

#include "engine/base/Array.h"

#include <string>

// Reads the lucky-wheel schedule on demand and picks today's entry.
class LotteryDataManager {
public:
    static LotteryDataManager* share();

    // Every schedule entry of "lucky_day_free" (one non-data row after the header).
    engine::Array* getLotteryDatas() const;
    // Today's entry as "<period>;<content>" (see getLotterDataOn).
    std::string getCurrentLotterData() const;
    // The entry whose period holds `today` (a day-first date with "/"); when none does,
    // "<today>-<today>;" and the first entry's content; an empty text for an empty schedule.
    std::string getLotterDataOn(const std::string& today) const;

private:
    LotteryDataManager() = default;
};
