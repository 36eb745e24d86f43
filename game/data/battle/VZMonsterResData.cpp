/*
 * Loads a role's resource lists, speed and AI distance by resource id. A new record starts with
 * speed 10, distance 100 and scale 1, which stand until a row is read.
 */
#include "game/data/battle/VZMonsterResData.h"

#include "game/common/StringUtils.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/DBUtil.h"
#include "game/data/StaticTable.h"

namespace {

const int kColumns = 8;

} // namespace

VZMonsterResData::VZMonsterResData() : m_Speed(10.0f), m_AIDistance(100.0f), m_SpriteScale(1.0f)
{
    VZLeakUtils::share()->addClass("VZMonsterResData");
}

VZMonsterResData::~VZMonsterResData()
{
    VZLeakUtils::share()->removeClass("VZMonsterResData");
}

VZMonsterResData* VZMonsterResData::create()
{
    return engine::createWithInit<VZMonsterResData>();
}

bool VZMonsterResData::init()
{
    return true;
}

void VZMonsterResData::initWith(const std::string& resId)
{
    // Kept before the query, so the id is set whether or not a row is found.
    m_ResID = resId;
    StaticTable rows("select * from monster_res where id = " + DBUtil::quoteText(resId));
    rows.firstRow(kColumns, [this](char** cells, int& cursor) {
        // Offsets count from the row's first cell: with the cursor at 8, the lists come from cells
        // 10 to 12 and the speed from cell 13. Each list is one text cell split into strings.
        m_DataRes = getArrayString(StaticTable::text(cells, cursor + 2));
        m_ImgRes = getArrayString(StaticTable::text(cells, cursor + 3));
        m_ThrowRes = getArrayString(StaticTable::text(cells, cursor + 4));
        m_Speed = StaticTable::decimal(cells, cursor + 5);
        m_AIDistance = StaticTable::decimal(cells, cursor + 6);
        // Column 7 carries a sprite scale that the battle does not use.
        m_SpriteScale = 1.0f;
    });
}
