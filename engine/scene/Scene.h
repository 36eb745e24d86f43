#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Root of what the director shows: window-sized, positioned by its bottom-left corner.
class Scene : public Node {
public:
    static Scene* create();

    bool init() override;
};

} // namespace engine
