/*
 * Finds the wheel entry that applies to a day and returns it as period and content joined by a
 * semicolon. The current day is formatted as text and passed to getLotterDataOn(), which reloads
 * the schedule on each call and compares periods in table order.
 */
#include "game/data/tables/LotteryDataManager.h"

#include "game/common/Log.h"
#include "game/common/TimeUtils.h"
#include "game/data/tables/LotteryData.h"
#include "game/data/StaticTable.h"

namespace {

// Key cell, period and content, the three cells LotteryData::initWith() moves past.
const int kColumns = 3;

} // namespace

// Created on first use and kept for the rest of the program.
LotteryDataManager* LotteryDataManager::share()
{
    static LotteryDataManager* manager = new LotteryDataManager();
    return manager;
}

engine::Array* LotteryDataManager::getLotteryDatas() const
{
    engine::Array* entries = engine::Array::create();
    StaticTable table("select * from lucky_day_free");
    table.forEachRow(1, kColumns, [entries](char** cells, int& cursor) {
        LotteryData* entry = LotteryData::create();
        entry->initWith(cells, cursor);
        entries->addObject(entry);
    });
    return entries;
}

std::string LotteryDataManager::getCurrentLotterData() const
{
    const tm now = getSystemTime(true);
    // The format and separator must match those given to dateBetween() below.
    return getLotterDataOn(dateToString(now, true, TimeFormatDayFirst, TimeSepSlash));
}

std::string LotteryDataManager::getLotterDataOn(const std::string& today) const
{
    engine::Array* entries = getLotteryDatas();
    for (unsigned int i = 0; i < entries->count(); ++i) {
        LotteryData* entry = static_cast<LotteryData*>(entries->objectAtIndex(i));
        Log::sharedLog()->logInfo(1, "dump data - %d  ,  form: %s  ,   to: %s   ,  data: %s  ", i,
                                  entry->getLotteryTimeFrom().c_str(),
                                  entry->getLotteryTimeTo().c_str(),
                                  entry->getLotteryRewardInfo().c_str());
        // The first matching entry wins, so table order decides between overlapping periods.
        if (dateBetween(entry->getLotteryTimeFrom(), entry->getLotteryTimeTo(), today,
                        TimeFormatDayFirst, TimeSepSlash)) {
            return entry->getLotteryTime() + ";" + entry->getLotteryRewardInfo();
        }
    }
    if (entries->empty()) {
        return std::string();
    }
    // No period matched, so the first entry's content is offered for today alone: day T and
    // content X give "T-T;X".
    const LotteryData* first = static_cast<LotteryData*>(entries->objectAtIndex(0));
    return today + "-" + today + ";" + first->getLotteryRewardInfo();
}
