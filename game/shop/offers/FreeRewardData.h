#pragma once

#include <string>
#include <vector>

// One app-install offer of the host's list.
struct FreeRewardData {
    std::string reward_app_id;
    std::string icon;   // picture address
    std::string banner; // picture address
    std::string reward_data; // ";"-separated "id,count" pairs
    bool done = false;  // installed: the reward can be claimed
};

// The offers of a list answer {"code": 1000, "data": [...]}, in display order. False, with a log
// line, for text that does not parse or another code; entries that are no objects are skipped.
bool readFreeRewardList(const std::string& json, std::vector<FreeRewardData>& offers);

// A picture address's base name: its text after the last "/" up to the first ".". The download is
// stored in the writable directory as the base name followed by ".png", and looked up there.
std::string freeRewardPictureBase(const std::string& url);
std::string freeRewardPictureFile(const std::string& url);
