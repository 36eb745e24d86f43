/*
 * Queries one level's boost row and keeps a single number from it. The level is passed through
 * create to init, whose result is that of the row lookup.
 */
#include "game/data/TowerInspireData.h"

#include "game/common/VZLeakUtils.h"
#include "game/data/DBUtil.h"
#include "game/data/StaticTable.h"

#include <string>

namespace {

const int kColumns = 3;

} // namespace

TowerInspireData::TowerInspireData()
{
    VZLeakUtils::share()->addClass("TowerInspireData");
}

TowerInspireData::~TowerInspireData()
{
    VZLeakUtils::share()->removeClass("TowerInspireData");
}

TowerInspireData* TowerInspireData::create(int level)
{
    return engine::createWithInit<TowerInspireData>(level);
}

bool TowerInspireData::init(int level)
{
    StaticTable rows("select * from Endless_Boost where upgradeLv = " +
                     DBUtil::quoteText(std::to_string(level)));
    return rows.firstRow(kColumns, [this](char** cells, int& cursor) {
        // The offset is relative to the row's first cell, so this is the third and last of the
        // kColumns cells.
        m_inspireValue = StaticTable::integer(cells, cursor + 2);
    });
}
