/*
 * Makes an autoreleased item with zeroed fields; a caller that keeps it must retain it.
 */
#include "game/data/battle/VZAttrItemData.h"

VZAttrItemData* VZAttrItemData::create()
{
    VZAttrItemData* item = new VZAttrItemData();
    item->autorelease();
    return item;
}
