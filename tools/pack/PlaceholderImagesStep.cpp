// Generates the placeholder pictures and atlases that the recipes under assets/recipes/ describe,
// so that the package carries every image name the game asks for before real art exists.
#include "tools/pack/AtlasPacker.h"
#include "tools/pack/Etc1Encoder.h"
#include "tools/pack/GlyphSheetPainter.h"
#include "tools/pack/ImageRecipe.h"
#include "tools/pack/PackStep.h"
#include "tools/pack/PlaceholderPainter.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

bool endsWith(const std::string& text, const std::string& suffix)
{
    // The length test must come first, because the unsigned subtraction would wrap for a text
    // shorter than the suffix.
    return text.size() >= suffix.size() &&
        text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool writeBytes(const fs::path& path, const std::vector<unsigned char>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in a failed state that the write does not clear, so this one
    // test covers both.
    return static_cast<bool>(out);
}

// ".pkm" names are written as ETC1, anything else as PNG; so is a picture that keeps its alpha,
// which ETC1 cannot carry (the image readers tell PNG data by its first bytes, whatever the name).
bool writePicture(const fs::path& path, const engine::Image& image, bool keepAlpha = false)
{
    // Names may contain folders, and opening a file does not create them.
    fs::create_directories(path.parent_path());
    if (endsWith(path.string(), ".pkm") && !keepAlpha) {
        return writeBytes(path, Etc1Encoder::encodePkm(image));
    }
    return image.saveToPNG(path.string());
}

bool writeText(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

// Reads the recipe files in name order, parses one at a time and writes its pictures, atlases and
// glyph sets below the output folder. The first failure ends the step, and files written before it
// remain.
class PlaceholderImagesStep : public PackStep {
public:
    const char* name() const override { return "placeholder-images"; }
    int order() const override { return 10; }

    bool run(const PackContext& context) override
    {
        const fs::path recipes = fs::path(context.assetsDir) / "recipes";
        // Without a recipes folder there is nothing to generate, which counts as success.
        if (!fs::is_directory(recipes)) {
            return true;
        }
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(recipes)) {
            if (entry.is_regular_file() && entry.path().extension() == ".recipe") {
                files.push_back(entry.path());
            }
        }
        // Directory iteration has no fixed order. Sorting makes runs repeatable, also when two
        // recipes name the same picture and the later one overwrites the earlier.
        std::sort(files.begin(), files.end());
        // Must be set before the first recipe runs, as hasRealArt looks names up below this
        // folder.
        m_assetsDir = context.assetsDir;
        for (const fs::path& file : files) {
            if (!runRecipe(file, context.outDir)) {
                return false;
            }
        }
        return true;
    }

private:
    // The whole recipe is parsed before its first picture is written, so a bad line leaves no
    // output from that recipe.
    bool runRecipe(const fs::path& file, const fs::path& outDir)
    {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        ImageRecipe recipe;
        std::string error;
        if (!recipe.parse(text.str(), file.filename().string(), error)) {
            std::fprintf(stderr, "recipe %s\n", error.c_str());
            return false;
        }
        for (const RecipeImage& image : recipe.images()) {
            if (hasRealArt(image.name)) {
                continue;
            }
            // The alpha flag is left at its default, so an image with a ".pkm" name is stored as
            // ETC1, even an icon.
            if (!writePicture(outDir / image.name, PlaceholderPainter::paint(image))) {
                std::fprintf(stderr, "recipe: cannot write %s\n", image.name.c_str());
                return false;
            }
        }
        for (const RecipeAtlas& atlas : recipe.atlases()) {
            // packAtlas prints its own message, since it can fail for want of frames as well as on
            // writing.
            if (!packAtlas(atlas, outDir)) {
                return false;
            }
        }
        for (const RecipeGlyphs& glyphs : recipe.glyphs()) {
            if (!paintGlyphs(glyphs, outDir)) {
                std::fprintf(stderr, "recipe: cannot write %s\n", glyphs.name.c_str());
                return false;
            }
        }
        return true;
    }

    // A charmap gives one picture, a bitmap font a page plus a text file. For a font the check for
    // real art looks at the ".fnt" name, not at the page.
    bool paintGlyphs(const RecipeGlyphs& glyphs, const fs::path& outDir)
    {
        if (hasRealArt(glyphs.name)) {
            return true;
        }
        const fs::path target = outDir / glyphs.name;
        if (!glyphs.bitmapFont) {
            return writePicture(target, GlyphSheetPainter::paintCharMap(glyphs));
        }
        fs::path page = target;
        // "fonts/score.fnt" gets its page at "fonts/score.png".
        page.replace_extension(".png");
        std::string fnt;
        // Fills fnt with the font's text while painting. The page is passed by its bare file name
        // because both files lie in the same folder.
        const engine::Image image = GlyphSheetPainter::paintBitmapFont(glyphs, page.filename().string(), fnt);
        // The picture goes first because writePicture creates the folder, which writeText relies
        // on.
        return writePicture(page, image) && writeText(target, fnt);
    }

    // Real art among the assets wins over a placeholder of the same name.
    bool hasRealArt(const std::string& name) const { return fs::exists(m_assetsDir / name); }

    // Real art under the sheet's name skips the property list along with the sheet.
    bool packAtlas(const RecipeAtlas& atlas, const fs::path& outDir)
    {
        if (hasRealArt(atlas.name)) {
            return true;
        }
        // Painted in the order of atlas.frames, so that a frame and its picture share an index
        // when both lists go to the packer.
        std::vector<engine::Image> images;
        for (const RecipeImage& frame : atlas.frames) {
            images.push_back(PlaceholderPainter::paint(frame));
        }
        AtlasPacker packer;
        if (!packer.pack(atlas.frames, images)) {
            std::fprintf(stderr, "recipe: atlas %s has no frames\n", atlas.name.c_str());
            return false;
        }
        const fs::path sheet = outDir / atlas.name;
        fs::path plist = sheet;
        plist.replace_extension(".plist");
        // With the transparent flag a sheet named "ui/icons.pkm" holds PNG data under that name.
        // The sheet is written before the list, since that call creates the folder for both.
        if (!writePicture(sheet, packer.sheet(), atlas.transparent) ||
            !writeText(plist, packer.propertyList(sheet.filename().string()))) {
            std::fprintf(stderr, "recipe: cannot write atlas %s\n", atlas.name.c_str());
            return false;
        }
        return true;
    }

    fs::path m_assetsDir;
};

// Constructing this object at program start is what adds the step to the registry.
PackStepRegistrar<PlaceholderImagesStep> registrar;

} // namespace
