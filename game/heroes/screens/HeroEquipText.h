#pragma once

#include "engine/base/Point.h"

#include <string>

namespace engine {
class Node;
}

class EquipBaseData;

// What the equipment pages and the equipment list write and draw alike.

// The localised unlock condition of the page of star index + 1 (index 0 to 4; "" for others).
std::string getPageMessage(int index);
// The localised star count of the page ("一" to "五") and "星装备背包".
std::string getPageTitle(int index);
// The page's title bar at the top of the node: "hero/UI_hero_BG05.png" with the title over it.
void createPageTitle(engine::Node* node, int index);

// The equipment base record of an item id, or nothing.
EquipBaseData* equipBaseOf(int itemId);
// For attribute types 0 to 3 in order, each total at the level that is not 0: the stat name,
// ": ", the value and "\n".
std::string equipAttributeLines(EquipBaseData* base, int level);
// Coins that take an item of the level one level up: int(float(BasePrice) x PriceModulus +
// float(level x BasePrice)), in single precision.
int equipLevelUpPrice(EquipBaseData* base, int level);
// Replaces the node's children by count "icon_yellowstar.png" sprites, 10 points apart from
// the first position.
void setEquipStars(engine::Node* node, int count, const engine::Point& first);
