/*
 * Starts an item with id and probability at 0; init loads nothing, so both must be set after
 * create.
 */
#include "game/data/battle/VZDropItemData.h"

#include "game/common/VZLeakUtils.h"

VZDropItemData::VZDropItemData() : m_ItemID(0), m_Probability(0)
{
    VZLeakUtils::share()->addClass("VZDropItemData");
}

VZDropItemData::~VZDropItemData()
{
    VZLeakUtils::share()->removeClass("VZDropItemData");
}

VZDropItemData* VZDropItemData::create()
{
    return engine::createWithInit<VZDropItemData>();
}

bool VZDropItemData::init()
{
    return true;
}
