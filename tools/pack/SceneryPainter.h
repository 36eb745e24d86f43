#pragma once

#include "engine/assets/Image.h"
#include "tools/pack/PaintColor.h"

#include <string>

// Paints the layers of a battle map so that their parallax shows: "sky" (a sky of the colour
// with clouds and far mountains fading into haze, opaque), "hills" (wooded hills of the colour,
// clear above them), "ground" (earth of the colour under a strip of grass, opaque) and "trunk"
// (a tree trunk, clear round it). Sky, hills and ground repeat seamlessly across their width.
class SceneryPainter {
public:
    static bool knows(const std::string& name);
    static void paint(engine::Image& image, const std::string& name, const PaintColor& colour);
};
