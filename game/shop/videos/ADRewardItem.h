#pragma once

#include <string>

// One candidate reward of a video: an item or currency id (as text) and a count.
struct ADRewardItem {
    std::string type;
    int count = 0;

    // "id:count"; false with fewer than two ":"-pieces.
    bool init(const std::string& text);
};
