/*
 * Splits a candidate at its colons; a count without leading digits becomes 0, which the manager
 * does not pay.
 */
#include "game/shop/videos/ADRewardItem.h"

#include "game/common/StringUtils.h"

#include <cstdlib>

bool ADRewardItem::init(const std::string& text)
{
    const std::vector<std::string> pieces = split(text, ":");
    if (pieces.size() < 2) {
        return false;
    }
    type = pieces[0];
    count = std::atoi(pieces[1].c_str());
    return true;
}
