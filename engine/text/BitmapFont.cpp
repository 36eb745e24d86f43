/*
 * Reads a font description line by line into a glyph table and a kerning table. The first word of
 * a line selects its kind, fieldsOf() splits the rest into texts by key, and number() converts
 * them as they are needed; lines of other kinds are skipped. parse() fills the members as it goes,
 * so the object is ready for lookups only after it has returned true.
 */
#include "engine/text/BitmapFont.h"

#include "engine/base/WholeNumber.h"

#include <cstdlib>
#include <map>
#include <sstream>

namespace engine {

namespace {

// key=value pairs of one line; quoted values lose their quotes.
std::map<std::string, std::string> fieldsOf(const std::string& line)
{
    std::map<std::string, std::string> fields;
    // Starting at the first space steps over the kind word; a line without a space has no fields.
    size_t i = line.find(' ');
    while (i != std::string::npos && i < line.size()) {
        const size_t start = line.find_first_not_of(' ', i);
        if (start == std::string::npos) {
            break;
        }
        const size_t equals = line.find('=', start);
        if (equals == std::string::npos) {
            break;
        }
        size_t end;
        std::string value;
        // A quoted value runs to the closing quote and may hold spaces: file="My Font.png" gives
        // My Font.png. If the closing quote is missing, it takes the rest of the line.
        if (equals + 1 < line.size() && line[equals + 1] == '"') {
            end = line.find('"', equals + 2);
            value = line.substr(equals + 2, end == std::string::npos ? std::string::npos : end - equals - 2);
            end = end == std::string::npos ? line.size() : end + 1;
        } else {
            end = line.find(' ', equals);
            value = line.substr(equals + 1, end == std::string::npos ? std::string::npos : end - equals - 1);
        }
        fields[line.substr(start, equals - start)] = value;
        // After an unquoted value this is the next space, or npos at the end of the line, which
        // ends the loop.
        i = end;
    }
    return fields;
}

// A missing field and a text that is not a number both give 0, so optional fields need no check by
// the caller.
float number(const std::map<std::string, std::string>& fields, const char* key)
{
    auto found = fields.find(key);
    return found == fields.end() ? 0 : std::strtof(found->second.c_str(), nullptr);
}

} // namespace

bool BitmapFont::parse(const std::string& text, std::string& error)
{
    std::istringstream in(text);
    std::string line;
    bool hasCommon = false;
    while (std::getline(in, line)) {
        // getline removes only the line feed; in a file with CRLF endings the carriage return
        // would stick to the last value.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const std::string kind = line.substr(0, line.find(' '));
        const auto fields = fieldsOf(line);
        if (kind == "common") {
            m_lineHeight = number(fields, "lineHeight");
            m_base = number(fields, "base");
            hasCommon = true;
        } else if (kind == "page" && number(fields, "id") == 0 && fields.count("file")) {
            m_pageFile = fields.at("file");
        } else if (kind == "char") {
            Glyph glyph;
            glyph.rect = Rect(number(fields, "x"), number(fields, "y"), number(fields, "width"),
                number(fields, "height"));
            glyph.xOffset = number(fields, "xoffset");
            glyph.yOffset = number(fields, "yoffset");
            glyph.xAdvance = number(fields, "xadvance");
            // A glyph whose id converts to no value is left out. A repeated id replaces the
            // earlier glyph.
            if (const auto id = WholeNumber::toUnsigned(number(fields, "id"), "bitmap font: glyph id")) {
                m_glyphs[*id] = glyph;
            }
        } else if (kind == "kerning") {
            const auto first = WholeNumber::toUnsigned(number(fields, "first"), "bitmap font: kerning first");
            const auto second = WholeNumber::toUnsigned(number(fields, "second"), "bitmap font: kerning second");
            if (first && second) {
                m_kernings[{*first, *second}] = number(fields, "amount");
            }
        }
    }
    // A flag records the common line because zero metrics could also come from missing fields.
    if (!hasCommon || m_pageFile.empty() || m_glyphs.empty()) {
        // Tested in the same order as the condition above, so the reason names the first part
        // found missing.
        error = !hasCommon ? "no common line" : m_pageFile.empty() ? "no page file" : "no glyphs";
        return false;
    }
    return true;
}

// The pointer leads into the glyph table and stays good until another parse() replaces that glyph
// or the font is destroyed.
const BitmapFont::Glyph* BitmapFont::glyph(unsigned int code) const
{
    auto found = m_glyphs.find(code);
    return found == m_glyphs.end() ? nullptr : &found->second;
}

// The order of the pair matters: (65, 86) and (86, 65) are separate entries. A pair not listed
// gives 0.
float BitmapFont::kerning(unsigned int first, unsigned int second) const
{
    auto found = m_kernings.find({first, second});
    return found == m_kernings.end() ? 0 : found->second;
}

} // namespace engine
