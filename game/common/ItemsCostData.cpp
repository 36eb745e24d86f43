/*
 * Formats item ids and counts as the compact text used in event details, one "id,count;" group per
 * item.
 */
#include "game/common/ItemsCostData.h"

std::string ItemsCostData::toString(const std::string& first, const std::string& second) const
{
    return std::to_string(id) + first + std::to_string(count) + second;
}

std::string getItemsString(const std::vector<ItemsCostData>& items)
{
    std::string text;
    for (const ItemsCostData& item : items) {
        text += item.toString(",", ";");
    }
    return text;
}

std::string getItemsString(int id, int count)
{
    // For id 5 and count 3 this gives "5,3;" through the same path as a longer list.
    return getItemsString(std::vector<ItemsCostData>{{id, count}});
}
