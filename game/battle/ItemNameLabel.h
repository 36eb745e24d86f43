#pragma once

namespace engine {
class LabelTTF;
}

class ItemData;

// The localised name of an item in "Arial" 24, coloured by the item's quality, with a black
// outline of width 1, anchored at its bottom centre.
engine::LabelTTF* createItemNameLabel(const ItemData* item);
