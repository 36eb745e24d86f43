#pragma once

namespace engine {
class Node;
}

class VZGridView;

// Told of taps on cells and of the end of a reload's fill.
class VZGridViewDelegate {
public:
    virtual ~VZGridViewDelegate() = default;

    virtual void touchItemAtIndex(VZGridView*, engine::Node*, int) {}
    virtual void initComplete(VZGridView*) {}
};
