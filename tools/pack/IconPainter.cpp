/*
 * Draws icons and button symbols from simple shapes whose coordinates are independent of the
 * picture's size. A name selects a drawing function from a table; a Box turns its coordinates into
 * pixels, and the result is outlined on a separate layer before it is laid over the picture. Icons
 * take a colour, from which their lighter and darker parts are scaled, while symbols are white.
 * The "shot" icon stands outside the table because it fills the whole picture and needs its real
 * width and height. Check a name with the matching knows function before painting it.
 */
#include "tools/pack/IconPainter.h"

#include "tools/pack/ShapeCanvas.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

namespace {

using engine::Point;

// Shape coordinates run from -1 to 1 across the picture's shorter side, y down, centred.
struct Box {
    Point centre;
    float half;
    // With two numbers a Box maps a position, with one number a length. If the centre is (50, 30)
    // and half is 20, at(1, 0) is (70, 30) and at(0.5f) is 10.
    Point operator()(float x, float y) const { return Point(centre.x + x * half, centre.y + y * half); }
    float operator()(float length) const { return length * half; }
};

// The share below 1 leaves a margin around the shape. A 100x60 picture with share 0.82 gives half
// = 30 * 0.82 = 24.6.
Box boxOf(const engine::Image& image, float share)
{
    const float w = static_cast<float>(image.getWidth());
    const float h = static_cast<float>(image.getHeight());
    return Box{Point(w / 2, h / 2), std::min(w, h) / 2 * share};
}

// A rectangle from (left, top) to (right, bottom) in shape coordinates.
void block(ShapeCanvas& c, const Box& at, float left, float top, float right, float bottom, const PaintColor& colour)
{
    const Point from = at(left, top);
    const Point to = at(right, bottom);
    c.rect(from.x, from.y, to.x, to.y, colour);
}

// Maps a whole outline into pixels, keeping the order of its points.
std::vector<Point> shape(const Box& at, const std::vector<Point>& points)
{
    std::vector<Point> out;
    for (const Point& p : points) {
        out.push_back(at(p.x, p.y));
    }
    return out;
}

// Alternates outer tips at radius 1 with notches at radius `inner`; 5 tips make 10 points, 36
// degrees apart. A `turn` of 0, in radians, sets the first tip straight up. The points are already
// in pixels, so they must not go through shape() again.
std::vector<Point> star(const Box& at, int tips, float inner, float turn)
{
    std::vector<Point> points;
    for (int i = 0; i < tips * 2; ++i) {
        const float angle = turn + i * 3.14159265f / tips;
        const float r = i % 2 == 0 ? 1.0f : inner;
        points.push_back(at(r * std::sin(angle), -r * std::cos(angle)));
    }
    return points;
}

// A round coin with a square hole, as the old coins of the game's setting.
void coin(ShapeCanvas& c, const Box& at, const PaintColor& colour)
{
    c.ellipse(at(0, 0), at(1), at(1), colour.scaled(0.7f));
    c.ellipse(at(0, 0), at(0.8f), at(0.8f), colour);
    c.ring(at(0, 0), at(0.62f), at(0.62f), at(0.08f), colour.scaled(1.3f));
    // The hole is a dark square painted on top and not a transparent gap.
    block(c, at, -0.22f, -0.22f, 0.22f, 0.22f, colour.scaled(0.45f));
}

// The whole outline comes first, then the darker lower part and the light middle facet over it.
// All three share the bottom point.
void gem(ShapeCanvas& c, const Box& at, const PaintColor& colour)
{
    c.polygon(shape(at, {{-1, -0.3f}, {-0.55f, -0.8f}, {0.55f, -0.8f}, {1, -0.3f}, {0, 0.95f}}), colour);
    c.polygon(shape(at, {{-1, -0.3f}, {1, -0.3f}, {0, 0.95f}}), colour.scaled(0.75f));
    c.polygon(shape(at, {{-0.4f, -0.3f}, {0.4f, -0.3f}, {0, 0.95f}}), colour.scaled(1.25f));
}

void crystal(ShapeCanvas& c, const Box& at, const PaintColor& colour)
{
    c.polygon(shape(at, {{0, -1}, {0.5f, -0.45f}, {0.45f, 0.6f}, {0, 1}, {-0.45f, 0.6f}, {-0.5f, -0.45f}}), colour);
    // Shades the right half, with the same corners as the full outline so that the edges coincide.
    c.polygon(shape(at, {{0, -1}, {0.5f, -0.45f}, {0.45f, 0.6f}, {0, 1}}), colour.scaled(0.75f));
}

void chest(ShapeCanvas& c, const Box& at, const PaintColor& colour)
{
    block(c, at, -0.95f, -0.2f, 0.95f, 0.8f, colour);
    c.polygon(shape(at, {{-0.95f, -0.2f}, {-0.8f, -0.7f}, {0.8f, -0.7f}, {0.95f, -0.2f}}), colour.scaled(1.2f));
    // The gold band hides the seam at y = -0.2 where lid and box meet.
    block(c, at, -0.95f, -0.28f, 0.95f, -0.12f, PaintColor::kGold);
    block(c, at, -0.15f, -0.35f, 0.15f, 0.15f, PaintColor::kGold);
}

void potion(ShapeCanvas& c, const Box& at, const PaintColor& colour)
{
    block(c, at, -0.25f, -0.95f, 0.25f, -0.3f, PaintColor{200, 220, 230, 255});
    block(c, at, -0.3f, -1, 0.3f, -0.8f, PaintColor::kWood);
    // The flask's top, at 0.3 - 0.65 = -0.35, overlaps the neck, which ends at -0.3, so no gap
    // shows between them.
    c.ellipse(at(0, 0.3f), at(0.7f), at(0.65f), colour);
    c.ellipse(at(-0.25f, 0.1f), at(0.15f), at(0.15f), colour.scaled(1.4f));
}

void ring(ShapeCanvas& c, const Box& at, const PaintColor& colour)
{
    c.ring(at(0, 0.2f), at(0.75f), at(0.75f), at(0.25f), PaintColor::kGold);
    // The stone is painted after the band and covers its top.
    c.ellipse(at(0, -0.6f), at(0.35f), at(0.35f), colour);
}

void amulet(ShapeCanvas& c, const Box& at, const PaintColor& colour)
{
    c.line(at(-0.7f, -0.9f), at(0, 0.1f), at(0.12f), PaintColor::kGold);
    c.line(at(0.7f, -0.9f), at(0, 0.1f), at(0.12f), PaintColor::kGold);
    // The pendant reaches up to -0.05, which hides the ends of the two chain lines at 0.1.
    c.ellipse(at(0, 0.45f), at(0.5f), at(0.5f), PaintColor::kGold);
    c.ellipse(at(0, 0.45f), at(0.35f), at(0.35f), colour);
}

void shield(ShapeCanvas& c, const Box& at, const PaintColor& colour)
{
    c.polygon(shape(at, {{-0.85f, -0.9f}, {0.85f, -0.9f}, {0.8f, 0.1f}, {0, 1}, {-0.8f, 0.1f}}), PaintColor::kGold);
    // The smaller coloured shape leaves the gold one visible as a rim.
    c.polygon(shape(at, {{-0.65f, -0.72f}, {0.65f, -0.72f}, {0.6f, 0.05f}, {0, 0.75f}, {-0.6f, 0.05f}}), colour);
}

// The outline runs clockwise from the left shoulder and dips at the neck, so it is concave; the
// last line is the seam down the front.
void armour(ShapeCanvas& c, const Box& at, const PaintColor& colour)
{
    c.polygon(shape(at,
                  {{-1, -0.6f}, {-0.45f, -0.9f}, {0, -0.6f}, {0.45f, -0.9f}, {1, -0.6f}, {0.7f, -0.1f}, {0.6f, 0.9f},
                      {-0.6f, 0.9f}, {-0.7f, -0.1f}}),
        colour);
    c.line(at(0, -0.5f), at(0, 0.8f), at(0.1f), colour.scaled(0.7f));
}

// The blade is the colour, so that swords of different metals differ.
void sword(ShapeCanvas& c, const Box& at, const PaintColor& colour)
{
    // Blade, highlight, guard and grip are painted in that order, so the guard covers the blade's
    // lower end and the grip lies on top.
    c.line(at(-0.55f, 0.55f), at(0.82f, -0.82f), at(0.36f), colour);
    c.line(at(-0.4f, 0.3f), at(0.72f, -0.82f), at(0.08f), colour.scaled(1.3f));
    c.line(at(-0.78f, 0.3f), at(-0.3f, 0.78f), at(0.2f), PaintColor::kGold);
    c.line(at(-0.55f, 0.55f), at(-0.9f, 0.9f), at(0.2f), PaintColor::kWood);
}

void stone(ShapeCanvas& c, const Box& at, const PaintColor& colour)
{
    c.polygon(
        shape(at,
            {{-0.9f, 0.1f}, {-0.5f, -0.75f}, {0.3f, -0.9f}, {0.9f, -0.3f}, {0.75f, 0.6f}, {0, 0.9f}, {-0.7f, 0.7f}}),
        colour);
    // A Box built from another Box shrinks the drawing: the star is set at the stone's centre at
    // 0.45 of its scale.
    c.polygon(star(Box{at(0, 0), at(0.45f)}, 5, 0.45f, 0), colour.scaled(1.4f));
}

void soul(ShapeCanvas& c, const Box& at, const PaintColor& colour)
{
    c.ellipse(at(0, 0.35f), at(0.65f), at(0.6f), colour);
    // The triangle's base is 0.62 to each side, just inside the ellipse, which is about 0.64 wide
    // there, so both merge into one drop.
    c.polygon(shape(at, {{-0.62f, 0.25f}, {0, -1}, {0.62f, 0.25f}}), colour);
    c.ellipse(at(0, 0.4f), at(0.3f), at(0.3f), colour.scaled(1.4f));
}

void barrel(ShapeCanvas& c, const Box& at, const PaintColor& colour)
{
    c.ellipse(at(0, 0), at(0.75f), at(0.95f), colour);
    // The hoops reach 0.78 against the barrel's 0.75, so they stick out a little at the sides.
    block(c, at, -0.78f, -0.5f, 0.78f, -0.36f, PaintColor::kSteel.scaled(0.6f));
    block(c, at, -0.78f, 0.36f, 0.78f, 0.5f, PaintColor::kSteel.scaled(0.6f));
}

// A stump with a jagged upper edge, and two loose staves above it drawn as separate lines.
void brokenBarrel(ShapeCanvas& c, const Box& at, const PaintColor& colour)
{
    c.polygon(shape(at,
                  {{-0.9f, 0.9f}, {-0.8f, 0.2f}, {-0.45f, 0.45f}, {-0.2f, 0}, {0.2f, 0.5f}, {0.5f, 0.1f}, {0.85f, 0.3f},
                      {0.9f, 0.9f}}),
        colour);
    c.line(at(-0.9f, -0.2f), at(-0.3f, -0.5f), at(0.18f), colour.scaled(0.8f));
    c.line(at(0.3f, -0.6f), at(0.8f, -0.1f), at(0.18f), colour.scaled(0.8f));
}

// A shot flying right: shaft, head and feathers across the whole picture.
void shot(ShapeCanvas& c, const engine::Image& image, const PaintColor& colour)
{
    const float w = static_cast<float>(image.getWidth());
    const float h = static_cast<float>(image.getHeight());
    // The shaft runs on to 0.75 of the width while the head starts at 0.7, so the two overlap. The
    // floor of 1.5 keeps the shaft visible in very low pictures.
    c.line(Point(1, h / 2), Point(w * 0.75f, h / 2), std::max(1.5f, h * 0.25f), PaintColor::kWood.scaled(1.3f));
    c.polygon({Point(w * 0.7f, 0), Point(w, h / 2), Point(w * 0.7f, h)}, colour);
    c.polygon({Point(0, 0), Point(w * 0.2f, h / 2), Point(0, h)}, PaintColor::kWhite);
}

// The table is built at the first call and kept for the life of the program. "shot" has no entry,
// as its function takes the image in place of a Box; both knowsIcon() and paintIcon() treat it
// separately.
const std::map<std::string, std::function<void(ShapeCanvas&, const Box&, const PaintColor&)>>& icons()
{
    static const std::map<std::string, std::function<void(ShapeCanvas&, const Box&, const PaintColor&)>> table = {
        {"coin", coin},
        {"gem", gem},
        {"crystal", crystal},
        {"chest", chest},
        {"potion", potion},
        {"ring", ring},
        {"amulet", amulet},
        {"shield", shield},
        {"armour", armour},
        {"sword", sword},
        {"stone", stone},
        {"soul", soul},
        {"barrel", barrel},
        {"broken-barrel", brokenBarrel},
        {"star",
            [](ShapeCanvas& c, const Box& at, const PaintColor& colour) { c.polygon(star(at, 5, 0.45f, 0), colour); }},
    };
    return table;
}

// Turns an arrow that points right about the Box's centre. As y runs down, positive degrees turn
// clockwise on screen: at 90 the tip (0.85, 0) moves to (0, 0.85), the bottom.
void arrow(ShapeCanvas& c, const Box& at, float degrees)
{
    const float a = degrees * 3.14159265f / 180;
    const auto turn
        = [&](float x, float y) { return at(x * std::cos(a) - y * std::sin(a), x * std::sin(a) + y * std::cos(a)); };
    c.polygon({turn(-0.8f, -0.25f), turn(0.05f, -0.25f), turn(0.05f, -0.7f), turn(0.85f, 0), turn(0.05f, 0.7f),
                  turn(0.05f, 0.25f), turn(-0.8f, 0.25f)},
        PaintColor::kWhite);
}

// Works like icons(), but without a colour. Names such as "sword" and "star" are in both tables
// and belong to different drawings.
const std::map<std::string, std::function<void(ShapeCanvas&, const Box&)>>& symbols()
{
    static const std::map<std::string, std::function<void(ShapeCanvas&, const Box&)>> table = {
        {"cross",
            [](ShapeCanvas& c, const Box& at) {
                c.line(at(-0.6f, -0.6f), at(0.6f, 0.6f), at(0.3f), PaintColor::kWhite);
                c.line(at(0.6f, -0.6f), at(-0.6f, 0.6f), at(0.3f), PaintColor::kWhite);
            }},
        {"arrow-right", [](ShapeCanvas& c, const Box& at) { arrow(c, at, 0); }},
        {"arrow-down", [](ShapeCanvas& c, const Box& at) { arrow(c, at, 90); }},
        {"arrow-left", [](ShapeCanvas& c, const Box& at) { arrow(c, at, 180); }},
        {"arrow-up", [](ShapeCanvas& c, const Box& at) { arrow(c, at, 270); }},
        {"pause",
            [](ShapeCanvas& c, const Box& at) {
                block(c, at, -0.55f, -0.7f, -0.15f, 0.7f, PaintColor::kWhite);
                block(c, at, 0.15f, -0.7f, 0.55f, 0.7f, PaintColor::kWhite);
            }},
        {"swap",
            [](ShapeCanvas& c, const Box& at) {
                // Two arrows at 0.6 of the scale: the upper one points right, the lower one left.
                arrow(c, Box{at(0.1f, -0.4f), at(0.6f)}, 0);
                arrow(c, Box{at(-0.1f, 0.4f), at(0.6f)}, 180);
            }},
        {"sword",
            [](ShapeCanvas& c, const Box& at) {
                c.line(at(-0.5f, 0.5f), at(0.75f, -0.75f), at(0.26f), PaintColor::kWhite);
                c.line(at(-0.75f, 0.2f), at(-0.2f, 0.75f), at(0.2f), PaintColor::kWhite);
                c.line(at(-0.55f, 0.55f), at(-0.85f, 0.85f), at(0.2f), PaintColor::kWhite);
            }},
        {"star", [](ShapeCanvas& c, const Box& at) { c.polygon(star(at, 5, 0.45f, 0), PaintColor::kWhite); }},
        {"gear",
            [](ShapeCanvas& c, const Box& at) {
                c.ring(at(0, 0), at(0.6f), at(0.6f), at(0.28f), PaintColor::kWhite);
                // Eight teeth, 45 degrees apart. Each starts at 0.5, inside the ring's radius of
                // 0.6, so it joins the ring without a gap.
                for (int i = 0; i < 8; ++i) {
                    const float angle = i * 3.14159265f / 4;
                    c.line(at(0.5f * std::cos(angle), 0.5f * std::sin(angle)),
                        at(0.82f * std::cos(angle), 0.82f * std::sin(angle)), at(0.26f), PaintColor::kWhite);
                }
            }},
        {"plus",
            [](ShapeCanvas& c, const Box& at) {
                c.line(at(-0.65f, 0), at(0.65f, 0), at(0.3f), PaintColor::kWhite);
                c.line(at(0, -0.65f), at(0, 0.65f), at(0.3f), PaintColor::kWhite);
            }},
        {"question",
            [](ShapeCanvas& c, const Box& at) {
                std::vector<Point> hook;
                // Eleven points from -120 to 130 degrees, with 0 at the top, run from the lower
                // left over the top to the lower right. The extra point after them leads the
                // stroke back to the middle, above the dot.
                for (int i = 0; i <= 10; ++i) {
                    const float a = (-120 + i * 25.0f) * 3.14159265f / 180;
                    hook.push_back(at(0.45f * std::sin(a), -0.3f - 0.42f * std::cos(a)));
                }
                hook.push_back(at(0.05f, 0.35f));
                for (size_t i = 0; i + 1 < hook.size(); ++i) {
                    c.line(hook[i], hook[i + 1], at(0.22f), PaintColor::kWhite);
                }
                c.ellipse(at(0.05f, 0.72f), at(0.15f), at(0.15f), PaintColor::kWhite);
            }},
    };
    return table;
}

} // namespace

bool IconPainter::knowsIcon(const std::string& name)
{
    // Must accept just the names paintIcon() can draw, so a new special case there needs a place
    // here too.
    return name == "shot" || icons().count(name) != 0;
}

bool IconPainter::knowsSymbol(const std::string& name)
{
    return symbols().count(name) != 0;
}

void IconPainter::paintIcon(engine::Image& image, const std::string& name, const PaintColor& colour)
{
    engine::Image layer(image.getWidth(), image.getHeight());
    ShapeCanvas canvas(layer);
    if (name == "shot") {
        shot(canvas, image, colour);
    } else {
        // at() throws std::out_of_range for a name that is not in the table.
        icons().at(name)(canvas, boxOf(image, 0.82f), colour);
    }
    // One fortieth of the shorter side, but at least 1 pixel: 120 gives 3, while 30 would give 0
    // and is raised to 1.
    canvas.outline(PaintColor::kOutline, std::max(1, std::min(image.getWidth(), image.getHeight()) / 40));
    ShapeCanvas(image).layOver(layer, 0, 0);
}

// Follows the same path as paintIcon(), with a smaller share that leaves a wider margin and an
// outline that is partly transparent. An unknown name throws from at().
void IconPainter::paintSymbol(engine::Image& image, const std::string& name)
{
    engine::Image layer(image.getWidth(), image.getHeight());
    ShapeCanvas canvas(layer);
    symbols().at(name)(canvas, boxOf(image, 0.62f));
    canvas.outline(
        PaintColor::kOutline.withAlpha(160), std::max(1, std::min(image.getWidth(), image.getHeight()) / 40));
    ShapeCanvas(image).layOver(layer, 0, 0);
}
