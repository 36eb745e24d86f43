/*
 * Holds one screen-shake row as three texts and reports each instance to the leak tracker;
 * initWith reads the cells from the cursor on and leaves it just past the third.
 */
#include "game/data/battle/VZShakeData.h"

#include "game/common/VZLeakUtils.h"
#include "game/data/StaticTable.h"

VZShakeData::VZShakeData()
{
    VZLeakUtils::share()->addClass("VZShakeData");
}

VZShakeData::~VZShakeData()
{
    VZLeakUtils::share()->removeClass("VZShakeData");
}

VZShakeData* VZShakeData::create()
{
    return engine::createWithInit<VZShakeData>();
}

bool VZShakeData::init()
{
    return true;
}

void VZShakeData::initWith(char** cells, int& column)
{
    m_MainKey = StaticTable::text(cells, column++);
    m_Type = StaticTable::text(cells, column++);
    m_Move = StaticTable::text(cells, column++);
}
