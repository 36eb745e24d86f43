#pragma once

#include "engine/assets/Image.h"
#include "tools/pack/ImageRecipe.h"

// Paints a placeholder: a panel of the recipe colour with a darker border and the picture's
// name (without folder and extension) written across it, shrunk until it fits.
class PlaceholderPainter {
public:
    static engine::Image paint(const RecipeImage& recipe);
    static std::string labelFor(const std::string& name);
};
