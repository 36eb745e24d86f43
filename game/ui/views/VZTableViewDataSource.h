#pragma once

#include "engine/base/Size.h"

namespace engine {
class Node;
}

class VZTableView;

// What a list shows: the number of cells, their common size and the cell nodes.
class VZTableViewDataSource {
public:
    virtual ~VZTableViewDataSource() = default;

    virtual int numOfCellItem(VZTableView* table) = 0;
    virtual engine::Size sizeOfCellItem(VZTableView* table) = 0;
    // With the node the list already holds for index, refresh it in place (the answer is not
    // used); with null, create, fill and return a new node.
    virtual engine::Node* nodeOfCellItemAtIndex(VZTableView* table, engine::Node* node, int index) = 0;
};
