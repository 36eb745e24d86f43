#pragma once

#include <string>
#include <vector>

class PlayerData;

// Hero texts of the analytics details: "id,level,experience;" per hero, from its saved row.

std::string getHeroString(PlayerData* player);
// The listed heroes the player owns, in list order; ids without a hero are skipped.
std::string getHerosString(const std::vector<std::string>& heroIds);
// Every hero of the player's hero list.
std::string getAllHerosString();
