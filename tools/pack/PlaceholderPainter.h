#pragma once

#include "engine/assets/Image.h"
#include "tools/pack/ImageRecipe.h"

// Paints a placeholder picture as its recipe's look says (docs/image-recipes.md). Nothing is
// written on it: a panel is its colour inside a darker border two pixels wide, which 9-slicing
// keeps in its corners and edges however far the panel stretches.
class PlaceholderPainter {
public:
    static engine::Image paint(const RecipeImage& recipe);
};
