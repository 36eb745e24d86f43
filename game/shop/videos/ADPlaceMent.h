#pragma once

#include <rapidjson/document.h>

#include <string>
#include <vector>

// 0: the placement pays no reward; any other value: it pays from its reward table.
typedef int AdRewardType;

// A place of the game that offers rewarded videos: a row of "ad_place_ment" in "data/ad.txt"
// (plain JSON, every value a text). showTime is the daily limit of completed videos (0: none is
// enforced, but only a first video is offered); adUiId names the button look in "ad_ui";
// rewardIndex names the reward table "ad_reward_<index>".
struct ADPlaceMent {
    std::string name;
    int showTime = 0;
    AdRewardType rewardType = 0;
    int rewardIndex = 0;
    std::string adUiId;
    int countDown = 0; // carried, nothing reads it
    bool enable = true;

    bool initData(const rapidjson::Value& object);
};

// "data/ad.txt", read and parsed anew on every call; false (logged) when it is missing or does
// not parse.
bool readAdDocument(rapidjson::Document& document);
// Every placement in file order; true when at least one was read.
bool getAllPlacement(std::vector<ADPlaceMent>& out);
// The first placement of this name; false when there is none.
bool getADPlacement(const std::string& name, ADPlaceMent& out);
