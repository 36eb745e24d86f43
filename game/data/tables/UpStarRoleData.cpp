/*
 * Holds a hero's star terms and its four damage figures, each group with matching growth figures,
 * as read from one table row.
 */
#include "game/data/tables/UpStarRoleData.h"

#include "game/common/VZLeakUtils.h"
#include "game/data/StaticTable.h"

namespace {

// Sizes both vectors and bounds both read loops, so changing it also changes how many cells a row
// takes.
const int kStarTerms = 3;

} // namespace

// The vectors get their full length here because initWith() assigns by index and does not grow
// them.
UpStarRoleData::UpStarRoleData()
    : m_QDamage(0), m_WDamage(0), m_EDamage(0), m_RDamage(0), m_QGrow(0), m_WGrow(0), m_EGrow(0),
      m_RGrow(0), StarBase(kStarTerms, 0.0f), StarGrowth(kStarTerms, 0.0f)
{
    VZLeakUtils::share()->addClass("UpStarRoleData");
}

UpStarRoleData::~UpStarRoleData()
{
    VZLeakUtils::share()->removeClass("UpStarRoleData");
}

UpStarRoleData* UpStarRoleData::create()
{
    return engine::createWithInit<UpStarRoleData>();
}

bool UpStarRoleData::init()
{
    return true;
}

// Takes 16 cells. From cursor 0, StarBase fills from cells 2 to 4, the damages from 5 to 8,
// StarGrowth from 9 to 11 and the grow figures from 12 to 15, leaving the cursor at 16.
void UpStarRoleData::initWith(char** cells, int& column)
{
    m_ID = StaticTable::text(cells, column++);
    m_Name = StaticTable::text(cells, column++);
    for (int i = 0; i < kStarTerms; ++i) {
        StarBase[i] = StaticTable::decimal(cells, column++);
    }
    m_QDamage = StaticTable::integer(cells, column++);
    m_WDamage = StaticTable::integer(cells, column++);
    m_EDamage = StaticTable::integer(cells, column++);
    m_RDamage = StaticTable::integer(cells, column++);
    for (int i = 0; i < kStarTerms; ++i) {
        StarGrowth[i] = StaticTable::decimal(cells, column++);
    }
    m_QGrow = StaticTable::integer(cells, column++);
    m_WGrow = StaticTable::integer(cells, column++);
    m_EGrow = StaticTable::integer(cells, column++);
    m_RGrow = StaticTable::integer(cells, column++);
}
