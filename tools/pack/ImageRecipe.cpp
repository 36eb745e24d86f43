/*
 * Turns the text of a recipe file into lists of images, atlases and glyph sets, working line by
 * line. ImageRecipe::parse splits a line into words, picks a branch by the first word and by
 * whether an atlas is open, and lets parseImage or parseGlyphs fill a local record that joins a
 * list when the line is valid. Frames go to the open atlas until its end line. A non-empty reason
 * is the signal that a line was refused; it stops the parse, while records from earlier lines stay
 * in the object.
 */
#include "tools/pack/ImageRecipe.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

// Words are separated by blanks; a word in double quotes keeps its blanks (image names with a
// space in them).
std::vector<std::string> splitWords(const std::string& line)
{
    // Stream extraction treats a carriage return as a blank too, so lines with Windows endings
    // split the same way.
    std::istringstream in(line);
    std::vector<std::string> words;
    std::string word;
    while (in >> word) {
        // For "gold coin.png" in quotes, extraction stops at "gold, and getline then takes the
        // rest up to the closing quote but drops that quote. It is put back so that the next test
        // can strip both ends. Without a closing quote the rest of the line becomes part of the
        // word.
        if (word.size() > 1 && word.front() == '"' && word.back() != '"') {
            std::string rest;
            std::getline(in, rest, '"');
            word += rest + '"';
        }
        if (word.size() > 1 && word.front() == '"' && word.back() == '"') {
            word = word.substr(1, word.size() - 2);
        }
        words.push_back(word);
    }
    return words;
}

bool parseSize(const std::string& text, int& width, int& height)
{
    char x = 0;
    std::istringstream in(text);
    // Reaching the end of the text is part of the test, so 64x32 passes while 64x32px does not. A
    // number too large for an int fails the extraction, and 4096 is the largest side accepted.
    return (in >> width >> x >> height) && x == 'x' && in.eof() && width > 0 && height > 0 &&
        width <= 4096 && height <= 4096;
}

bool parseColor(const std::string& text, uint8_t color[3])
{
    unsigned int value = 0;
    if (text.size() != 7 || text[0] != '#' || std::sscanf(text.c_str() + 1, "%6x", &value) != 1) {
        return false;
    }
    // The casts keep the low byte of each shifted value: #E0B840 gives 0xE0, then 0xB8 out of
    // 0xE0B8, then 0x40, which is 224, 184, 64.
    color[0] = static_cast<uint8_t>(value >> 16);
    color[1] = static_cast<uint8_t>(value >> 8);
    color[2] = static_cast<uint8_t>(value);
    return true;
}

// Names of pictures and sheets are later appended to the package folder, where a leading slash
// would replace that folder and ".." could climb out of it. The search looks for two dots
// anywhere, so "a..b" is refused as well.
bool isSafeName(const std::string& name)
{
    return !name.empty() && name[0] != '/' && name.find("..") == std::string::npos;
}

// "atlas NAME" or "atlas NAME transparent".
bool isAtlasLine(const std::vector<std::string>& words)
{
    return (words.size() == 2 || (words.size() == 3 && words[2] == "transparent")) && isSafeName(words[1]);
}

} // namespace

// Reads the name, size and colour from fixed positions and leaves the remaining words to
// PictureLook. On failure out may be half filled, so the caller must drop it.
bool ImageRecipe::parseImage(const std::vector<std::string>& words, bool inAtlas, RecipeImage& out,
    std::string& reason) const
{
    if (words.size() < 4) {
        reason = "expected: " + words[0] + " NAME WxH #RRGGBB" + (inAtlas ? " [rotated]" : "") + " [LOOK]";
        return false;
    }
    out.name = words[1];
    if (!isSafeName(out.name)) {
        reason = "bad name " + out.name;
        return false;
    }
    if (!parseSize(words[2], out.width, out.height)) {
        reason = "bad size " + words[2];
        return false;
    }
    if (!parseColor(words[3], out.color)) {
        reason = "bad colour " + words[3];
        return false;
    }
    // The look starts one word later after "rotated": in "frame coin 32x32 #E0B840 rotated icon
    // coin" it begins at index 5, without that word at index 4. Outside an atlas "rotated" is
    // passed on as a look and refused there.
    out.rotated = inAtlas && words.size() > 4 && words[4] == "rotated";
    const std::vector<std::string> look(words.begin() + (out.rotated ? 5 : 4), words.end());
    return PictureLook::parse(look, out.look, reason);
}

bool ImageRecipe::parseGlyphs(const std::vector<std::string>& words, RecipeGlyphs& out,
    std::string& reason) const
{
    // Set before the word count is tested, because the error text depends on it.
    out.bitmapFont = words[0] == "font";
    if (words.size() != 5) {
        reason = out.bitmapFont ? "expected: font NAME.fnt SIZE #RRGGBB CHARACTERS"
                                : "expected: charmap NAME WxH #RRGGBB CHARACTERS";
        return false;
    }
    out.name = words[1];
    out.characters = words[4];
    if (!isSafeName(out.name)) {
        reason = "bad name " + out.name;
        return false;
    }
    if (out.bitmapFont) {
        // atoi gives 0 for a word that starts with no number, and the lower bound then refuses it.
        out.fontSize = std::atoi(words[2].c_str());
        if (out.fontSize < 4 || out.fontSize > 256) {
            reason = "bad font size " + words[2];
            return false;
        }
    } else if (!parseSize(words[2], out.cellWidth, out.cellHeight)) {
        reason = "bad size " + words[2];
        return false;
    }
    if (!parseColor(words[3], out.color)) {
        reason = "bad colour " + words[3];
        return false;
    }
    return true;
}

// Appends to the lists without clearing them, so a second call on the same object adds to the
// first one's records.
bool ImageRecipe::parse(const std::string& text, const std::string& fileName, std::string& error)
{
    std::istringstream in(text);
    std::string line;
    int number = 0;
    RecipeAtlas* atlas = nullptr;
    while (std::getline(in, line)) {
        // Counted before blank and comment lines are skipped, so the number in an error matches
        // the line in the file.
        ++number;
        const std::vector<std::string> all = splitWords(line);
        if (all.empty() || all[0][0] == '#') {
            continue;
        }
        std::string reason;
        const std::string& keyword = all[0];
        if (keyword == "image" && !atlas) {
            RecipeImage image;
            if (parseImage(all, false, image, reason)) {
                m_images.push_back(image);
            }
        } else if (keyword == "atlas" && !atlas && isAtlasLine(all)) {
            // The third word needs no second look, since isAtlasLine accepts nothing but
            // "transparent" there. The pointer into the vector stays valid because another atlas
            // cannot be added until "end" resets it.
            m_atlases.push_back(RecipeAtlas{all[1], {}, all.size() == 3});
            atlas = &m_atlases.back();
        } else if (keyword == "frame" && atlas) {
            RecipeImage frame;
            if (parseImage(all, true, frame, reason)) {
                atlas->frames.push_back(frame);
            }
        } else if ((keyword == "charmap" || keyword == "font") && !atlas) {
            RecipeGlyphs glyphs;
            if (parseGlyphs(all, glyphs, reason)) {
                m_glyphs.push_back(glyphs);
            }
        } else if (keyword == "end" && atlas && all.size() == 1) {
            atlas = nullptr;
        } else {
            // Also catches known keywords in the wrong place, such as an image inside an open
            // atlas or a frame outside one.
            reason = "unexpected \"" + line + "\"";
        }
        if (!reason.empty()) {
            error = fileName + ":" + std::to_string(number) + ": " + reason;
            return false;
        }
    }
    if (atlas) {
        error = fileName + ": atlas " + atlas->name + " has no end";
        return false;
    }
    return true;
}
