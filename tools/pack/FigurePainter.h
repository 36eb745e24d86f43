#pragma once

#include "engine/assets/Image.h"
#include "engine/base/Point.h"
#include "tools/pack/FigureBody.h"
#include "tools/pack/FigurePose.h"

#include <string>

// Paints a placeholder fighter: a silhouette of its body kind in a pose, with what it holds
// ("sword", "dagger", "bow", "staff", "club", "shield" for sword and shield, or "none") and a
// dark outline, over a transparent picture. It faces right.
class FigurePainter {
public:
    static bool knowsHeld(const std::string& held);
    // Its soles on `feet` (pixels, y down); `height` is how tall it stands upright.
    static void paint(engine::Image& image, const FigureBody& body, const FigurePose& pose, const std::string& held,
        const PaintColor& colour, const engine::Point& feet, float height);
};
