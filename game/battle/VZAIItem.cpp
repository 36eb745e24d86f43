/*
 * Reports the creation and destruction of a weighted action to the leak tracker under one class
 * name.
 */
#include "game/battle/VZAIItem.h"

#include "game/common/VZLeakUtils.h"

VZAIItem* VZAIItem::create()
{
    return engine::createWithInit<VZAIItem>();
}

VZAIItem::VZAIItem()
{
    VZLeakUtils::share()->addClass("VZAIItem");
}

VZAIItem::~VZAIItem()
{
    VZLeakUtils::share()->removeClass("VZAIItem");
}

bool VZAIItem::init()
{
    return true;
}
