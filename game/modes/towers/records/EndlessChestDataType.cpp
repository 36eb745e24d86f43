/*
 * Builds the content list of a single chest from the texts and chances of its type, with new draws
 * on every call. The drawn total limits the chance items and the candidates together, while the
 * fixed items come on top of it.
 */
#include "game/modes/towers/records/EndlessChestDataType.h"

#include "game/common/RandomUtils.h"
#include "game/common/StringUtils.h"

namespace {

// `count` distinct entries of the list, kept in list order.
std::vector<std::string> pickDistinct(const std::vector<std::string>& list, int count)
{
    // The mask is read at every index of the list, and a 1 marks an entry to keep; walking it in
    // order is what preserves the list order.
    const std::vector<int> mask = randomPickMask(list.size(), count);
    std::vector<std::string> picked;
    for (size_t i = 0; i < list.size(); ++i) {
        if (mask[i] == 1) {
            picked.push_back(list[i]);
        }
    }
    return picked;
}

} // namespace

std::vector<std::string> EndlessChestDataType::getDataTypes(bool log) const
{
    std::vector<std::string> contents = split(itemID, ";");
    const int target = randomBetween(sItemCount, ",");
    std::vector<std::string> rolled;
    for (const EndlessChestChance& entry : chances) {
        if (!entry.canDrop(log)) {
            continue;
        }
        rolled.push_back(entry.item);
        // Compared without sign: a target of -1 (no "min,max") never stops the rolls.
        if (rolled.size() >= static_cast<size_t>(static_cast<unsigned int>(target))) {
            break;
        }
    }
    contents.insert(contents.end(), rolled.begin(), rolled.end());
    // If "2,4" draws 3 and one chance item was rolled, 2 candidates follow. A target of -1 makes
    // the rest negative, so no candidate is picked.
    const int rest = target - static_cast<int>(rolled.size());
    if (rest > 0) {
        std::vector<std::string> candidates;
        for (const std::string& id : split(sItemID, ";")) {
            // Empty pieces are dropped before the pick, so that they cannot use up one of the
            // remaining places.
            if (!id.empty()) {
                candidates.push_back(id);
            }
        }
        const std::vector<std::string> picked = pickDistinct(candidates, rest);
        contents.insert(contents.end(), picked.begin(), picked.end());
    }
    return contents;
}
