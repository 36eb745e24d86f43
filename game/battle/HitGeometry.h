#pragma once

#include "engine/base/Point.h"

namespace engine {
class Node;
}

// A node's position in world coordinates (its parent's space converted).
engine::Point worldPositionOf(const engine::Node* node);
