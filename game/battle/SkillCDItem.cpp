/*
 * Creates cool-down records and keeps the leak counter in step, adding each on construction and
 * removing it on destruction.
 */
#include "game/battle/SkillCDItem.h"

#include "game/common/VZLeakUtils.h"

SkillCDItem* SkillCDItem::create()
{
    return engine::createWithInit<SkillCDItem>();
}

SkillCDItem::SkillCDItem()
{
    VZLeakUtils::share()->addClass("SkillCDItem");
}

SkillCDItem::~SkillCDItem()
{
    VZLeakUtils::share()->removeClass("SkillCDItem");
}

bool SkillCDItem::init()
{
    return true;
}
