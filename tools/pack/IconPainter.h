#pragma once

#include "engine/assets/Image.h"
#include "tools/pack/PaintColor.h"

#include <string>

// Paints small pictures a player recognises by their shape: icons (a coin, a gem, a chest, ...)
// in the picture's colour with a dark outline over a transparent picture, and symbols (a
// cross, arrows, a pause sign, ...) in white over a button's panel.
class IconPainter {
public:
    static bool knowsIcon(const std::string& name);
    static bool knowsSymbol(const std::string& name);
    static void paintIcon(engine::Image& image, const std::string& name, const PaintColor& colour);
    // The symbol over what the picture already shows.
    static void paintSymbol(engine::Image& image, const std::string& name);
};
