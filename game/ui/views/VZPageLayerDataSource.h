#pragma once

namespace engine {
class Node;
}

class VZPageLayer;

// The pages of a page layer.
class VZPageLayerDataSource {
public:
    virtual ~VZPageLayerDataSource() = default;

    virtual int numOfPages(VZPageLayer* layer) = 0;
    // A node sized to the view with its anchor at (0, 0); null leaves the page out.
    virtual engine::Node* nodeOfPageAtIndex(VZPageLayer* layer, int index) = 0;
};
