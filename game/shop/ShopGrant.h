#pragma once

#include <string>

class RoleData;

// The one way the shop hands out a reward: ids up to 99 are currencies, higher ids backpack
// items copied from the item catalogue, and heroes are made owned through their save row. Every
// grant is written to the save at once.
class ShopGrant {
public:
    // Adds count of a currency or puts count of an item into the backpack. False, with a log
    // line, for a count below 1, an id below 1 or an item the catalogue lacks, and when the save
    // did not keep the change.
    static bool grantItem(int id, int count);
    // grantItem for coins and diamonds; any other id only when the item table has it (logged
    // otherwise), so a reward of an unknown id grants nothing.
    static bool grantCatalogued(int id, int count);
    // Whether grantCatalogued takes the reward (coins, diamonds or an id of the item table, and a
    // count of at least 1), so that a false grant of it means the save did not keep it.
    static bool isCatalogued(int id, int count);
    // The localised catalogue name of an item or currency; empty when the catalogue lacks it.
    static std::string itemName(int id);
    // The localised catalogue name of a hero; the id itself when the catalogue lacks it.
    static std::string heroName(const std::string& heroId);
    // The save row of a hero id that came from a data file or a remote text: only digits, a
    // hero of the catalogue with a save row. Nothing otherwise (logged).
    static RoleData* heroRow(const std::string& heroId);
    // Makes the hero owned when it is not yet and gives its row; nothing when the id is no hero
    // of the save, the hero is owned already or the save did not take it.
    static RoleData* ownHero(const std::string& heroId);

    ShopGrant() = delete;
};
