#pragma once

namespace engine {
class Sprite;
} // namespace engine

// The "high-quality odds" badge of diamond chests, on the chest shop's diamond tab, its cards and
// the result screens: "chest/UI_chest_BG02.png" with its localised caption.
class ChestBadge {
public:
    static engine::Sprite* create();

    ChestBadge() = delete;
};
