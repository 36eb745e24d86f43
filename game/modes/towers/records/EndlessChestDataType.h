#pragma once

#include "game/modes/towers/records/EndlessChestChance.h"

#include <string>
#include <vector>

// One chest type of a tower's chest catalogue: what every chest of the type holds, its chance
// items and the candidates of its random pick, and the pictures that show it.
struct EndlessChestDataType {
    int boxType = 0;
    // The number of the chest's opening armature.
    int resID = 0;
    // The item whose drop icon shows the chest in battle.
    int imageID = 0;
    // ";"-list of the items every chest holds.
    std::string itemID;
    // ";"-list of the candidates of the random pick.
    std::string sItemID;
    // "min,max": the total number of chance and candidate items.
    std::string sItemCount;
    std::vector<EndlessChestChance> chances;

    // The item ids of one chest: the fixed items, then the chance items rolled in order until the
    // drawn total is reached, then distinct candidates (in list order) for the rest of the total.
    std::vector<std::string> getDataTypes(bool log) const;
};
