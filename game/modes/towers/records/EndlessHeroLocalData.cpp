/*
 * Converts a hero's life status to the bit text kept in the save and back: status 1 becomes "2",
 * and "2" reads back as 1.
 */
#include "game/modes/towers/records/EndlessHeroLocalData.h"

#include "game/common/Log.h"

#include <cstdlib>

std::string EndlessHeroLocalData::getStatus() const
{
    // A shift outside 0 to 31 is undefined in C++, so such a status is written as "0".
    const bool fits = lifeStatus >= 0 && lifeStatus < 32;
    return std::to_string(fits ? (1u << lifeStatus) : 0u);
}

void EndlessHeroLocalData::initStatus(const std::string& text)
{
    const int value = std::atoi(text.c_str());
    // The alive bit is tested first: "6" reads as alive, "0" as dead with a log line.
    if (value & (1 << kEndlessHeroAlive)) {
        lifeStatus = kEndlessHeroAlive;
        return;
    }
    lifeStatus = kEndlessHeroDead;
    if (!(value & (1 << kEndlessHeroDead))) {
        Log::sharedLog()->logInfo(3, "Hero(%s) life status error(%s)", heroId.c_str(), text.c_str());
    }
}
