#pragma once

#include "tools/pack/PictureLook.h"

#include <cstdint>
#include <string>
#include <vector>

// One placeholder picture of a recipe file: a size, a colour and what it shows.
struct RecipeImage {
    std::string name; // package path of an image, or frame name inside an atlas
    int width = 0;
    int height = 0;
    uint8_t color[3] = {128, 128, 128};
    bool rotated = false; // atlas frames only: stored turned 90 degrees clockwise
    PictureLook look;
};

struct RecipeAtlas {
    std::string name; // package path of the sheet, ".png" or ".pkm"; the ".plist" sits beside it
    std::vector<RecipeImage> frames;
    bool transparent = false; // kept with its alpha, as PNG data, even under a ".pkm" name
};

// Glyphs for number and text labels: a label-atlas sheet of equal cells ("charmap") or a
// bitmap font with its page ("font"), the characters drawn in a colour with a dark outline.
struct RecipeGlyphs {
    bool bitmapFont = false;
    std::string name;   // the sheet (".png"), or the ".fnt" file with its page beside it
    int cellWidth = 0;  // charmap cells
    int cellHeight = 0;
    int fontSize = 0;   // bitmap fonts
    uint8_t color[3] = {255, 255, 255};
    std::string characters; // UTF-8, no spaces
};

// A parsed recipe file (format in docs/image-recipes.md).
class ImageRecipe {
public:
    // False with the file name, line number and reason in error.
    bool parse(const std::string& text, const std::string& fileName, std::string& error);

    const std::vector<RecipeImage>& images() const { return m_images; }
    const std::vector<RecipeAtlas>& atlases() const { return m_atlases; }
    const std::vector<RecipeGlyphs>& glyphs() const { return m_glyphs; }

private:
    bool parseImage(const std::vector<std::string>& words, bool inAtlas, RecipeImage& out,
        std::string& reason) const;
    bool parseGlyphs(const std::vector<std::string>& words, RecipeGlyphs& out, std::string& reason) const;

    std::vector<RecipeImage> m_images;
    std::vector<RecipeAtlas> m_atlases;
    std::vector<RecipeGlyphs> m_glyphs;
};
