/*
 * Holds the count ranges of a single chest item and draws a count from them on request, so two
 * calls for the same chest type may differ.
 */
#include "game/modes/towers/records/EndlessChestDataItem.h"

#include "game/common/Log.h"
#include "game/common/RandomUtils.h"
#include "game/common/VZLeakUtils.h"

EndlessChestDataItem::EndlessChestDataItem()
{
    VZLeakUtils::share()->addClass("EndlessChestDataItem");
}

EndlessChestDataItem::~EndlessChestDataItem()
{
    VZLeakUtils::share()->removeClass("EndlessChestDataItem");
}

EndlessChestDataItem* EndlessChestDataItem::create(const std::string& itemId,
                                                   const std::map<std::string, std::string>& ranges)
{
    return engine::createWithInit<EndlessChestDataItem>(itemId, ranges);
}

bool EndlessChestDataItem::init(const std::string& itemId, const std::map<std::string, std::string>& ranges)
{
    m_itemId = itemId;
    m_ranges = ranges;
    // Both members are set before this check; an empty id only makes the result false.
    return !itemId.empty();
}

int EndlessChestDataItem::getCount(int boxType) const
{
    // For type 3 the key is "boxType3"; if its text is "2,5", that whole text goes to
    // randomBetween, which splits it at the comma.
    const std::string key = "boxType" + std::to_string(boxType);
    const auto found = m_ranges.find(key);
    if (found == m_ranges.end()) {
        Log::sharedLog()->logInfo(3, "chest_item(%s-%s) getData(%d)", m_itemId.c_str(), key.c_str(), -1);
        return -1;
    }
    return randomBetween(found->second, ",");
}
