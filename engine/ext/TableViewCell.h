#pragma once

#include "engine/scene/Node.h"

namespace engine {

// A reusable cell of a table view; its index is set by the table.
class TableViewCell : public Node {
public:
    static const unsigned int kInvalidIndex = 0xFFFFFFFFu;

    static TableViewCell* create();

    bool init() override;
    unsigned int getIdx() const { return m_idx; }
    void setIdx(unsigned int idx) { m_idx = idx; }
    // Called when the cell goes back to the table's free list.
    virtual void reset() { m_idx = kInvalidIndex; }

private:
    unsigned int m_idx = kInvalidIndex;
};

} // namespace engine
