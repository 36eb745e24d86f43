#pragma once

namespace engine {
class Node;
}

class VZTableView;

// Told of taps on cells and of the end of a reload's fill.
class VZTableViewDelegate {
public:
    virtual ~VZTableViewDelegate() = default;

    virtual void touchItemAtIndex(VZTableView*, engine::Node*, int) {}
    virtual void initComplete(VZTableView*) {}
};
