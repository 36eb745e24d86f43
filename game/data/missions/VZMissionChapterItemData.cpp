/*
 * Fills one chapter from four consecutive cells of a query row: id, name, mission list and chest
 * tips. The cells are read at fixed offsets and the cursor moves once at the end, so the order
 * here must match the columns the query selects.
 */
#include "game/data/missions/VZMissionChapterItemData.h"

#include "game/common/StringUtils.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/StaticTable.h"

VZMissionChapterItemData::VZMissionChapterItemData()
{
    VZLeakUtils::share()->addClass("VZMissionChapterItemData");
}

VZMissionChapterItemData::~VZMissionChapterItemData()
{
    VZLeakUtils::share()->removeClass("VZMissionChapterItemData");
}

VZMissionChapterItemData* VZMissionChapterItemData::create()
{
    return engine::createWithInit<VZMissionChapterItemData>();
}

bool VZMissionChapterItemData::init()
{
    return true;
}

void VZMissionChapterItemData::initWith(char** cells, int& cursor)
{
    m_ID = StaticTable::text(cells, cursor);
    m_Name = StaticTable::text(cells, cursor + 1);
    m_Missions = getArrayString(StaticTable::text(cells, cursor + 2));
    m_Chests = StaticTable::text(cells, cursor + 3);
    // A cell of "0" means no chest tips, so callers need to test for empty text only.
    if (m_Chests == "0") {
        m_Chests.clear();
    }
    cursor += 4;
}
