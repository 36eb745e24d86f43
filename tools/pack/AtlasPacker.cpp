/*
 * Arranges images in rows on one sheet and describes the result as a property list. Packing picks
 * a sheet width from the total area, places the frames from tallest to shortest, then sizes the
 * sheet and copies the pixels. The placements and the sheet are kept in the object, and the
 * property list is written from them, so pack has to succeed before propertyList is called.
 */
#include "tools/pack/AtlasPacker.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <sstream>

namespace {

// Counted both in the width estimate and in the placement; the two must use the same gap for the
// fit guarantee of chooseWidth to hold.
const int kGap = 2;

// A rotated frame swaps its sides on the sheet: 30 by 50 takes up 50 by 30.
int footprintWidth(const RecipeImage& frame)
{
    return frame.rotated ? frame.height : frame.width;
}

int footprintHeight(const RecipeImage& frame)
{
    return frame.rotated ? frame.width : frame.height;
}

// Copies a frame into the sheet, turned clockwise when the frame is stored rotated.
void blit(engine::Image& sheet, const engine::Image& image, int left, int top, bool rotated)
{
    for (int y = 0; y < image.getHeight(); ++y) {
        for (int x = 0; x < image.getWidth(); ++x) {
            // In a 3 by 2 image stored rotated, the top left pixel (0, 0) lands at (1, 0) and the
            // bottom right (2, 1) at (0, 2).
            const int tx = rotated ? image.getHeight() - 1 - y : x;
            const int ty = rotated ? x : y;
            std::memcpy(sheet.pixel(left + tx, top + ty), image.pixel(x, y), 4);
        }
    }
}

// One pass over the characters, so the ampersands it inserts are not escaped again. Quotes stay as
// they are, because the results go into element text and not into attributes.
std::string xmlEscape(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    }
    return out;
}

} // namespace

// Gives the smallest power of two, from 64 up, that holds the widest frame with its gap and whose
// square is at least twice the padded area. One frame of 100 by 50 has area 102 * 52 = 5304, so 64
// is too narrow and 128 fits, 16384 being above 10608.
int AtlasPacker::chooseWidth(const std::vector<RecipeImage>& frames) const
{
    long area = 0;
    int widest = 1;
    for (const RecipeImage& frame : frames) {
        area += static_cast<long>(footprintWidth(frame) + kGap) * (footprintHeight(frame) + kGap);
        widest = std::max(widest, footprintWidth(frame) + kGap);
    }
    int width = 64;
    while (width < widest || static_cast<long>(width) * width < area * 2) {
        width *= 2;
    }
    return width;
}

// Returns false for no frames or unequal counts and leaves the previous result in place. Space is
// reserved by the recipe's size but copying follows the image's size, so the two must agree.
bool AtlasPacker::pack(const std::vector<RecipeImage>& frames, const std::vector<engine::Image>& images)
{
    if (frames.empty() || frames.size() != images.size()) {
        return false;
    }
    std::vector<size_t> order(frames.size());
    std::iota(order.begin(), order.end(), 0);
    // Tallest first, so a row's first frame sets its height. The stable sort keeps recipe order
    // among equal heights, which makes the layout repeatable.
    std::stable_sort(order.begin(), order.end(), [&frames](size_t a, size_t b) {
        return footprintHeight(frames[a]) > footprintHeight(frames[b]);
    });
    const int width = chooseWidth(frames);
    int x = 0;
    int y = 0;
    int rowHeight = 0;
    m_placed.clear();
    for (size_t index : order) {
        const RecipeImage& frame = frames[index];
        // The gap is left out here, so a frame may touch the right edge. At width 128, frames 60
        // wide go to x = 0 and 62; the third would start at 124 and wraps to a new row.
        if (x + footprintWidth(frame) > width) {
            x = 0;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        m_placed.push_back(Placed{frame, x, y});
        x += footprintWidth(frame) + kGap;
        rowHeight = std::max(rowHeight, footprintHeight(frame));
    }
    // The last row needs no gap below it. A used height of 100 gives a sheet 128 high.
    int height = 64;
    while (height < y + rowHeight) {
        height *= 2;
    }
    m_sheet = engine::Image(width, height);
    for (size_t i = 0; i < order.size(); ++i) {
        const Placed& placed = m_placed[i];
        blit(m_sheet, images[order[i]], placed.x, placed.y, placed.recipe.rotated);
    }
    // The property list lists frames in recipe order.
    std::vector<Placed> inRecipeOrder(m_placed.size());
    // Runs after the copying, which still pairs m_placed[i] with images[order[i]]. For heights 10,
    // 30, 20 the order is 1, 2, 0, so the first placement goes back to slot 1.
    for (size_t i = 0; i < order.size(); ++i) {
        inRecipeOrder[order[i]] = m_placed[i];
    }
    m_placed.swap(inRecipeOrder);
    return true;
}

std::string AtlasPacker::propertyList(const std::string& sheetFileName) const
{
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        << "<plist version=\"1.0\">\n<dict>\n  <key>frames</key>\n  <dict>\n";
    for (const Placed& placed : m_placed) {
        const RecipeImage& frame = placed.recipe;
        // Width and height are written unrotated even for a rotated frame; the rotated flag tells
        // the reader to swap them on the sheet. Frames are not trimmed, so the offset is zero and
        // the source size equals the frame size.
        out << "    <key>" << xmlEscape(frame.name) << "</key>\n    <dict>\n"
            << "      <key>frame</key><string>{{" << placed.x << "," << placed.y << "},{"
            << frame.width << "," << frame.height << "}}</string>\n"
            << "      <key>offset</key><string>{0,0}</string>\n"
            << "      <key>rotated</key>" << (frame.rotated ? "<true/>" : "<false/>") << "\n"
            << "      <key>sourceColorRect</key><string>{{0,0},{" << frame.width << ","
            << frame.height << "}}</string>\n"
            << "      <key>sourceSize</key><string>{" << frame.width << "," << frame.height
            << "}</string>\n    </dict>\n";
    }
    out << "  </dict>\n  <key>metadata</key>\n  <dict>\n"
        << "    <key>format</key><integer>2</integer>\n"
        << "    <key>realTextureFileName</key><string>" << xmlEscape(sheetFileName) << "</string>\n"
        << "    <key>size</key><string>{" << m_sheet.getWidth() << "," << m_sheet.getHeight()
        << "}</string>\n"
        << "    <key>textureFileName</key><string>" << xmlEscape(sheetFileName) << "</string>\n"
        << "  </dict>\n</dict>\n</plist>\n";
    return out.str();
}
