#pragma once

#include "engine/assets/Image.h"
#include "tools/pack/ImageRecipe.h"

#include <string>

// Paints the glyphs of a recipe with the engine's text renderer: a label-atlas sheet (one row
// of equal cells, each character centred in its cell) or a bitmap-font page with its .fnt text.
class GlyphSheetPainter {
public:
    static engine::Image paintCharMap(const RecipeGlyphs& recipe);
    // The page image and, in fntText, the font description naming pageFile.
    static engine::Image paintBitmapFont(const RecipeGlyphs& recipe, const std::string& pageFile,
        std::string& fntText);
};
