#pragma once

#include <string>

// One chance item of a chest type: the chance out of 100000 that a chest holds the item, read
// from a text "chance,item id" under a key "sItemID<n>".
struct EndlessChestChance {
    static constexpr int kDenominator = 100000;

    int chance = 0;
    std::string item;
    int denominator = kDenominator;
    std::string key;

    // True for exactly two parts, a chance from 0 to the denominator and an item.
    bool init(const std::string& entryKey, const std::string& text);
    // Draws r from 1 to the denominator; the item drops when the chance reaches r.
    bool canDrop(bool log) const;
    // The same for a given r.
    bool dropsAt(int roll) const { return chance >= roll; }
};
