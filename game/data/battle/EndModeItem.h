#pragma once

#include <string>

// The item ids of the end-mode bonus items, held among the currencies: attack, defence and life
// bonus counts, and the id of the active random bonus ("Props_property" row).
enum EndModeRandItemID {
    EndModeAttackItem = 5453,
    EndModeDefenseItem = 5454,
    EndModeLifeItem = 5455,
    EndModeRandItem = 5456,
};

// One row of "Props_property": an end-mode bonus; Kind 4 is a bonus on the coin-drop chance.
struct EndModeItem {
    std::string ID;
    std::string Text1;
    int Percent = 100;
    std::string Text3;
    std::string Text4;
    int Kind = 0;
};
