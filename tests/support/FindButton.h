#pragma once

#include "engine/ext/ControlButton.h"
#include "engine/scene/Node.h"

namespace qvtest {

// The first control button under the node (the node itself included, depth first) that passes
// the test; nothing without one.
template <typename Test>
engine::ControlButton* findButton(engine::Node* root, Test test)
{
    if (!root) {
        return nullptr;
    }
    auto* button = dynamic_cast<engine::ControlButton*>(root);
    if (button && test(button)) {
        return button;
    }
    for (engine::Node* child : root->getChildren()) {
        if (engine::ControlButton* found = findButton(child, test)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace qvtest
