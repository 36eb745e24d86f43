/*
 * Loads one inspire level from the static table into a new object. create passes the level to
 * init, and a missing row makes init fail, so a caller gets either a filled object or none.
 */
#include "game/modes/towers/records/TowerInspireData.h"

#include "game/common/VZLeakUtils.h"
#include "game/data/DBUtil.h"
#include "game/data/StaticTable.h"

namespace {

const int kColumns = 5;

} // namespace

TowerInspireData::TowerInspireData()
    : m_Lv(0), m_InspireValue(100), m_ConsumItemID(0), m_ConsumItemCount(0)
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
    StaticTable rows("select * from Endless_Boost where upgradeLv = " + DBUtil::quoteText(std::to_string(level)));
    // The select takes all columns, so the offsets from cursor follow the table's column order.
    // Reordering columns or changing kColumns means changing these reads too.
    return rows.firstRow(kColumns, [this](char** cells, int& cursor) {
        m_Lv = StaticTable::integer(cells, cursor);
        m_InspireValue = StaticTable::integer(cells, cursor + 1);
        m_PercentString = StaticTable::text(cells, cursor + 2);
        m_ConsumItemID = StaticTable::integer(cells, cursor + 3);
        m_ConsumItemCount = StaticTable::integer(cells, cursor + 4);
    });
}
