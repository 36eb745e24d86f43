#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One placeholder picture of a recipe file: a panel of a colour with its name written on it.
struct RecipeImage {
    std::string name; // package path of an image, or frame name inside an atlas
    int width = 0;
    int height = 0;
    uint8_t color[3] = {128, 128, 128};
    bool rotated = false; // atlas frames only: stored turned 90 degrees clockwise
};

struct RecipeAtlas {
    std::string name; // package path of the sheet, ".png" or ".pkm"; the ".plist" sits beside it
    std::vector<RecipeImage> frames;
};

// A parsed recipe file (format in docs/image-recipes.md).
class ImageRecipe {
public:
    // False with the file name, line number and reason in error.
    bool parse(const std::string& text, const std::string& fileName, std::string& error);

    const std::vector<RecipeImage>& images() const { return m_images; }
    const std::vector<RecipeAtlas>& atlases() const { return m_atlases; }

private:
    bool parseImage(const std::vector<std::string>& words, bool inAtlas, RecipeImage& out,
        std::string& reason) const;

    std::vector<RecipeImage> m_images;
    std::vector<RecipeAtlas> m_atlases;
};
