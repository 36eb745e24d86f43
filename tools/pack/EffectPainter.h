#pragma once

#include "engine/assets/Image.h"
#include "tools/pack/PaintColor.h"

#include <string>

// Paints the bright shapes of battle effects over a transparent picture (black in a sheet
// without alpha, which the additive effect batches leave out): sparks, slashes, glows, rings,
// puffs of smoke and dust, the level-up rise, the critical burst, the go chevrons, the marker
// over the steered hero and the aura on the ground. `stage` (1, 2, 3) is the frame of the
// effect's animation: later stages spread wider and fade.
class EffectPainter {
public:
    static bool knows(const std::string& name);
    static void paint(engine::Image& image, const std::string& name, int stage, const PaintColor& colour);
};
