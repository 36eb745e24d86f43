/*
 * Creates the facing message autoreleased, with number 0, which belongs to no mirrored role, so a
 * sender must set it before posting.
 */
#include "game/battle/coop/MonsterFlipX.h"

#include "game/common/VZLeakUtils.h"

MonsterFlipX* MonsterFlipX::create()
{
    auto* data = new MonsterFlipX();
    data->autorelease();
    return data;
}

MonsterFlipX::MonsterFlipX()
    : m_UniqueNumber(0), m_Flipped(false)
{
    VZLeakUtils::share()->addClass("MonsterFlipX");
}

MonsterFlipX::~MonsterFlipX()
{
    VZLeakUtils::share()->removeClass("MonsterFlipX");
}
