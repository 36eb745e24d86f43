/*
 * Serves two fixed records, built together on the first call; callers must handle null for other
 * modes.
 */
#include "game/data/EndlessTable.h"

const EndlessTable* getEndlessTable(int mode)
{
    static const EndlessTable endless(5, "endless_tower_group");
    static const EndlessTable season(6, "seasonTower_group");
    if (mode == 5) {
        return &endless;
    }
    return mode == 6 ? &season : nullptr;
}
