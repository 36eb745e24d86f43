#pragma once

#include "engine/base/Size.h"

namespace engine {
class Node;
}

class VZGridView;

// What a grid shows: its shape, the size shared by all cells and the cell nodes.
class VZGridViewDataSource {
public:
    virtual ~VZGridViewDataSource() = default;

    virtual int numOfColumn(VZGridView* grid) = 0;
    virtual int numOfRow(VZGridView* grid) = 0;
    virtual engine::Size sizeOfGridItem(VZGridView* grid) = 0;
    // With the node the grid already holds for index, refresh it in place (the answer is
    // ignored); with null, return a new filled node.
    virtual engine::Node* nodeOfGridViewAtIndex(VZGridView* grid, engine::Node* node, int index) = 0;
};
