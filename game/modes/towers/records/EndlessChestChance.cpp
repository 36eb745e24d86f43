/*
 * Parses one chance entry and rolls for it. Parsing fills the fields only after both parts have
 * passed their checks, so a rejected text leaves the record unchanged.
 */
#include "game/modes/towers/records/EndlessChestChance.h"

#include "game/common/Log.h"
#include "game/common/RandomUtils.h"
#include "game/common/StringUtils.h"

#include <cstdlib>

bool EndlessChestChance::init(const std::string& entryKey, const std::string& text)
{
    const std::vector<std::string> parts = split(text, ",");
    if (parts.size() != 2 || parts[1].empty()) {
        return false;
    }
    // Text without a leading number reads as 0, which passes the range check but never drops.
    const int value = std::atoi(parts[0].c_str());
    if (value < 0 || value > denominator) {
        return false;
    }
    key = entryKey;
    chance = value;
    item = parts[1];
    return true;
}

bool EndlessChestChance::canDrop(bool log) const
{
    // Rolls start at 1, so chance 0 never drops and 100000 always does; chance 250 drops on rolls
    // 1 to 250, or 0.25 percent.
    const int roll = randomBetween(1, denominator);
    const bool drops = dropsAt(roll);
    if (log) {
        Log::sharedLog()->logInfo(3, "Key:%s,%d/%d", key.c_str(), chance, denominator);
        if (drops) {
            Log::sharedLog()->logInfo(3, "\tRandom item index(%d),item:%s", roll, item.c_str());
        } else {
            Log::sharedLog()->logInfo(3, "\tRandom now(%d) > change(%d)", roll, chance);
        }
    }
    return drops;
}
