/*
 * Chooses the reward of a completed video in two steps: getReward takes a table row by the day's
 * video count, then getItem draws one of that row's candidates.
 */
#include "game/shop/videos/ADReward.h"

#include "game/common/JsonConfig.h"
#include "game/common/RandomUtils.h"
#include "game/common/StringUtils.h"

#include <algorithm>
#include <vector>

bool ADReward::initData(const rapidjson::Value& object)
{
    awardData = jsonText(object, "award_data");
    awardTypeCount = jsonText(object, "award_type_count");
    return true;
}

int ADReward::getItem(ADRewardItem& out) const
{
    std::vector<ADRewardItem> candidates;
    for (const std::string& piece : split(awardData, ";")) {
        ADRewardItem item;
        // Malformed pieces are dropped before the draw, so they take no share of the chances.
        if (!piece.empty() && item.init(piece)) {
            candidates.push_back(item);
        }
    }
    if (candidates.empty()) {
        return 0;
    }
    out = candidates[randomBetween(0, static_cast<int>(candidates.size()) - 1)];
    return 1;
}

bool getReward(const ADPlaceMent& placement, int watches, ADReward& out)
{
    if (watches <= 0) {
        return false;
    }
    rapidjson::Document document;
    const std::string table = "ad_reward_" + std::to_string(placement.rewardIndex);
    const rapidjson::Value* rows = readAdDocument(document) ? jsonArray(document, table.c_str()) : nullptr;
    if (!rows || rows->Empty()) {
        return false;
    }
    // With 3 rows, video 2 pays from row 1 and video 5 stays on row 2. The checks above keep both
    // values at 1 or more, so the unsigned subtraction cannot wrap.
    const rapidjson::SizeType row = std::min<rapidjson::SizeType>(rows->Size(), watches) - 1;
    return out.initData((*rows)[row]);
}
