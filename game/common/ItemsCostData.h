#pragma once

#include <string>
#include <vector>

// An item id and a count, as the analytics details list spent or gained items.
struct ItemsCostData {
    int id = 0;
    int count = 0;

    // id, first separator, count, second separator.
    std::string toString(const std::string& first, const std::string& second) const;
};

// "id,count;" for each pair, concatenated; empty for none.
std::string getItemsString(const std::vector<ItemsCostData>& items);
std::string getItemsString(int id, int count);
