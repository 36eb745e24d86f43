/*
 * Parses one reward entry: "a, 5,20" gives "a", 5 and 20. A wrong number of fields leaves the
 * record unchanged.
 */
#include "game/modes/towers/records/SeasonAwardItem.h"

#include "game/common/StringUtils.h"

#include <cstdlib>

bool SeasonAwardItem::init(int entryIndex, const std::string& entry)
{
    std::vector<std::string> fields = split(entry, ",");
    if (fields.size() != 3) {
        return false;
    }
    index = entryIndex;
    first = trimString(fields[0]);
    second = std::atoi(trimString(fields[1]).c_str());
    third = std::atoi(trimString(fields[2]).c_str());
    return true;
}
