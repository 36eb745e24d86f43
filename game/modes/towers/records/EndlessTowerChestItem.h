#pragma once

#include <string>

// One reward of an opened tower chest: an item id and its count.
struct EndlessTowerChestItem {
    std::string itemId;
    int count = 0;
};
