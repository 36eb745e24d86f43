/*
 * Loads the effect values of a hit level, either from a cursor that walks table rows or by
 * querying a single id. The query form reuses the cursor form and then restores the level number.
 */
#include "game/data/battle/VZHitLevelData.h"

#include "game/common/VZLeakUtils.h"
#include "game/data/StaticTable.h"

#include <string>

namespace {

const int kColumns = 8;

} // namespace

VZHitLevelData::VZHitLevelData()
    : m_LV(0), m_SharkLV(0), m_StopFrame(0), m_FPS(0), m_FpsTime(0.0f), m_RoleObject(0),
      m_ISHited(true)
{
    VZLeakUtils::share()->addClass("VZHitLevelData");
}

VZHitLevelData::~VZHitLevelData()
{
    VZLeakUtils::share()->removeClass("VZHitLevelData");
}

VZHitLevelData* VZHitLevelData::create()
{
    return engine::createWithInit<VZHitLevelData>();
}

bool VZHitLevelData::init()
{
    return true;
}

// Each read advances first, so from cell 0 it takes cells 1 to 7. The last step moves to 8, which
// equals kColumns.
void VZHitLevelData::initWith(char** cells, int& column)
{
    m_LV = StaticTable::integer(cells, ++column);
    m_SharkLV = StaticTable::integer(cells, ++column);
    m_StopFrame = StaticTable::integer(cells, ++column);
    m_FPS = StaticTable::integer(cells, ++column);
    m_FpsTime = StaticTable::decimal(cells, ++column);
    m_RoleObject = StaticTable::integer(cells, ++column);
    m_ISHited = StaticTable::flag(cells, ++column);
    ++column;
}

void VZHitLevelData::initWith(int level)
{
    StaticTable table("select * from hitLevel where id = " + std::to_string(level));
    table.firstRow(kColumns, [this](char** cells, int& cursor) {
        // The row reader overwrites m_LV with cell 1, so the earlier value is saved here and put
        // back afterwards.
        const int lv = m_LV;
        initWith(cells, cursor);
        m_LV = lv;
    });
}
