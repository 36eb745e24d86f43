/*
 * Loads a hit reaction by name from its table row. initWithName runs the query and hands the row
 * to initWith, which can also be called directly by code that walks several rows with its own
 * cursor.
 */
#include "game/data/battle/VZBeAttackData.h"

#include "game/common/VZLeakUtils.h"
#include "game/data/DBUtil.h"
#include "game/data/StaticTable.h"

namespace {

const int kColumns = 3;

} // namespace

VZBeAttackData::VZBeAttackData() : m_BeAttackType("1"), m_LV(0), m_ISFlapX(true)
{
    VZLeakUtils::share()->addClass("VZBeAttackData");
}

VZBeAttackData::~VZBeAttackData()
{
    VZLeakUtils::share()->removeClass("VZBeAttackData");
}

VZBeAttackData* VZBeAttackData::create()
{
    return engine::createWithInit<VZBeAttackData>();
}

bool VZBeAttackData::init()
{
    return true;
}

// Reads three neighbouring cells and leaves the cursor just past them: starting at 0 it reads
// cells 0, 1 and 2 and ends at 3, the start of the next row.
void VZBeAttackData::initWith(char** cells, int& column)
{
    m_BeAttackType = StaticTable::text(cells, column);
    m_LV = StaticTable::integer(cells, ++column);
    m_ISFlapX = StaticTable::flag(cells, ++column);
    ++column;
}

void VZBeAttackData::initWithName(const std::string& name)
{
    StaticTable table("select * from beAttack where type = " + DBUtil::quoteText(name));
    table.firstRow(kColumns, [this](char** cells, int& cursor) { initWith(cells, cursor); });
}
