#pragma once

#include <string>
#include <vector>

// A number of tower chests of one chest type: what a won mission drops, what the chest bag holds
// and what the analytics events report. The towers (game/modes) own the rules; the record sits here
// because the battle's settlement and the analytics details pass it on.
struct EndlessChestLocalData {
    int type = 0;
    int count = 0;
};

// "type,count;" for each record, concatenated; empty for none.
std::string getChestsString(const std::vector<EndlessChestLocalData>& chests);
