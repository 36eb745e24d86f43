#pragma once

// Star rows of equipment icons. They read the equipment records, so they live with the data
// rather than with the shared helpers of the shell.

namespace engine {
class Node;
class Sprite;
namespace ui {
class Widget;
}
}

// Stars of the equipment's base record; 0 when it has none.
int getItemStarNum(int equipmentId);

// Up to five "icon_yellowstar.png" image views, the i-th at (12 i - 25, -25).
void addItemStar(engine::ui::Widget* widget, int equipmentId);
// Up to five star sprites anchored at (0, 0), the i-th at (3 + 12 i, 3).
void addItemStar(int equipmentId, engine::Sprite* sprite);
void addItemStar(engine::Node* node, int count);
