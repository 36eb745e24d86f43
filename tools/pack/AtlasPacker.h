#pragma once

#include "engine/assets/Image.h"
#include "tools/pack/ImageRecipe.h"

#include <string>
#include <vector>

// Packs painted frames into one sheet (rows of frames sorted by height, 2 pixels apart) and
// writes the property list the sprite-frame cache reads (format 2: frame, offset, rotated,
// sourceColorRect, sourceSize; metadata with the sheet's file name and size).
class AtlasPacker {
public:
    struct Placed {
        RecipeImage recipe;
        int x = 0;
        int y = 0;
    };

    // Frames whose images[i] belongs to frames[i].
    bool pack(const std::vector<RecipeImage>& frames, const std::vector<engine::Image>& images);

    const engine::Image& sheet() const { return m_sheet; }
    const std::vector<Placed>& placed() const { return m_placed; }
    std::string propertyList(const std::string& sheetFileName) const;

private:
    int chooseWidth(const std::vector<RecipeImage>& frames) const;

    engine::Image m_sheet;
    std::vector<Placed> m_placed;
};
