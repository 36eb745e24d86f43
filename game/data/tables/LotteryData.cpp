/*
 * Reads a schedule row and splits its period into a first and a last day.
 */
#include "game/data/tables/LotteryData.h"

#include "game/common/VZLeakUtils.h"
#include "game/data/StaticTable.h"

LotteryData::LotteryData()
{
    VZLeakUtils::share()->addClass("LotteryData");
}

LotteryData::~LotteryData()
{
    VZLeakUtils::share()->removeClass("LotteryData");
}

LotteryData* LotteryData::create()
{
    return engine::createWithInit<LotteryData>();
}

bool LotteryData::init()
{
    return true;
}

void LotteryData::initWith(char** cells, int& column)
{
    m_LotteryTime = StaticTable::text(cells, ++column);
    m_LotteryRewardInfo = StaticTable::text(cells, ++column);
    ++column;
    const size_t dash = m_LotteryTime.find('-');
    // Only the first dash splits: "A-B" gives A and B. Without a dash, substr takes the whole
    // text, so both ends become the same day.
    m_LotteryTimeFrom = m_LotteryTime.substr(0, dash);
    m_LotteryTimeTo = dash == std::string::npos ? m_LotteryTime : m_LotteryTime.substr(dash + 1);
}
