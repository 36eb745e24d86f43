/*
 * Converts chest records to type and count pairs in order, without merging duplicates, for
 * getItemsString to format.
 */
#include "game/common/EndlessChestLocalData.h"

#include "game/common/ItemsCostData.h"

std::string getChestsString(const std::vector<EndlessChestLocalData>& chests)
{
    std::vector<ItemsCostData> pairs;
    for (const EndlessChestLocalData& chest : chests) {
        pairs.push_back({chest.type, chest.count});
    }
    return getItemsString(pairs);
}
