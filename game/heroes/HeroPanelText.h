#pragma once

#include "engine/base/Color3B.h"

#include <string>

namespace engine {
namespace ui {
class Widget;
}
}

class PlayerData;
class VZRoleAttribute;

// What the hero panel and the star-up screen show alike.

// For k from 1 to last + 1 the child named prefix + k, when there is one, shows its child image
// exactly when k <= count.
void showStarSlots(engine::ui::Widget* root, const std::string& prefix, int last, int count, const std::string& child);
// "%.2f%%" of the crit percent: the equipment's and the role's parts, each rounded to single
// precision, then their sum.
std::string critPercentText(VZRoleAttribute* attribute);
// The hero's catalogue id, or its role id when the catalogue has no entry for it.
std::string heroCatalogueId(PlayerData* player);
// The label of that name below the widget shows the text (nothing when there is none).
void setChildText(engine::ui::Widget* root, const std::string& name, const std::string& text);
// The widget of that name below the root, when there is one, takes the visibility.
void setChildVisible(engine::ui::Widget* root, const std::string& name, bool visible);
void playEffect(const char* sound);
std::string localised(const std::string& key);
// The colour of an item name of a quality (0 to 5; white for any other).
engine::Color3B qualityColour(int quality);
// The localised name of an attribute type (0 attack, 1 defence, 2 life, 3 crit).
std::string statName(int type);
// A value of the type as shown: crit "%0.2f%%" of v / 10000 x 100, the others in decimal.
std::string statValue(int type, int value);
// statName, ":" and statValue, as the item screens list equipment totals.
std::string statLine(int type, int value);
