/*
 * Finds a hero id by linear scan; without a match, pair keeps its previous value.
 */
#include "game/city/strGuideXiaomi.h"

const strGuideXiaomi s_xiaomiConfig[2] = {{1011, "凯瑟琳"}, {1099, "???"}};

bool isGuideXiaomi(int heroId, strGuideXiaomi& pair)
{
    for (const strGuideXiaomi& entry : s_xiaomiConfig) {
        if (entry.heroId == heroId) {
            pair = entry;
            return true;
        }
    }
    return false;
}
