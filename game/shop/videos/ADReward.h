#pragma once

#include "game/shop/videos/ADPlaceMent.h"
#include "game/shop/videos/ADRewardItem.h"

#include <rapidjson/document.h>

#include <string>

// One row of a video reward table "ad_reward_<index>": the candidates "id:count" separated by
// ";", one of which a completed video pays.
struct ADReward {
    std::string awardData;
    std::string awardTypeCount; // carried, nothing reads it

    bool initData(const rapidjson::Value& object);
    // Draws one valid candidate uniformly (randomBetween); 1 with it, 0 when there is none.
    int getItem(ADRewardItem& out) const;
};

// The row the watches-th completed video of the day pays from: row min(rows, watches) - 1 of the
// placement's table. False for watches 0, a missing or empty table or a file that cannot be read.
bool getReward(const ADPlaceMent& placement, int watches, ADReward& out);
