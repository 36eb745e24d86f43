/*
 * Keeps one process-wide pointer to the registered battle and forwards percentage queries to it;
 * with none registered the answer is 100, which leaves an attribute unscaled.
 */
#include "game/data/BattleAttrPercent.h"

namespace {

BattleAttrPercent* s_current = nullptr;

} // namespace

BattleAttrPercent* BattleAttrPercent::current()
{
    return s_current;
}

void BattleAttrPercent::setCurrent(BattleAttrPercent* battle)
{
    s_current = battle;
}

int BattleAttrPercent::percentOf(int type)
{
    if (!s_current || type < 0 || type > 2) {
        return 100;
    }
    return s_current->getEndModeAttrPer(type);
}
