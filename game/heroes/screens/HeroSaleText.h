#pragma once

#include <string>

class BackPackItemData;
class ItemData;
class RichTextData;

namespace engine {
class Array;
class Color3B;
}

// For equipment (big type 1 or 5 with a base record) the totals at the level, one
// statLine + "\n" each in the totals' order; "" for anything else.
std::string equipmentLines(ItemData* item, int level);
// Takes up to count units off the row (the whole row when it holds no more); answers the units
// really removed: 0 for an item without a record, a row the backpack no longer holds or a
// removal the save refused.
int sellUnits(BackPackItemData* row, int count, bool notify);
// Appends a text run of that colour to the runs of a toast.
void addRun(engine::Array* runs, const std::string& text, const engine::Color3B& colour);
// The sale toast: "出售", the item's name in its quality colour, "x" and the units, "成功",
// "获得", and the coins with the coin's name.
void showSaleToast(int itemId, int units, int coins);
