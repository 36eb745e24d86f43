/*
 * Paints one stage of a named effect into an image. The name selects a painter function from a
 * table, and that painter draws polygons, ellipses or rings through a ShapeCanvas on the image.
 * Painters share a Spot, which turns coordinates relative to the picture's centre into pixels, so
 * the same shapes fit any picture size. The stage number grows, turns, shifts or fades a shape,
 * depending on the painter.
 */
#include "tools/pack/EffectPainter.h"

#include "tools/pack/ShapeCanvas.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

namespace {

using engine::Point;

const float kPi = 3.14159265f;

// What every effect is drawn in: the picture's centre and half its sides, and the stage.
struct Spot {
    // Painters work in units of half the picture: on 64 by 32 pixels the centre is (32, 16), and
    // at(1, 0) gives (64, 16).
    Point centre;
    float rx;
    float ry;
    // Counted from 1. fade() yields 255, 185 and 115 for stages 1, 2 and 3, and stays at 115 after
    // that.
    int stage;
    Point at(float x, float y) const { return Point(centre.x + x * rx, centre.y + y * ry); }
    // 1 at the first stage, fading by a third per stage after it.
    uint8_t fade() const { return static_cast<uint8_t>(255 - std::clamp(stage - 1, 0, 2) * 70); }
};

// Tips and notches alternate, so there are two points per tip: 4 tips give 8 points, 45 degrees
// apart. With no turn the first tip points to negative y. On a picture that is not square the star
// is stretched with it.
std::vector<Point> starPoints(const Spot& s, int tips, float outer, float inner, float turn)
{
    std::vector<Point> points;
    for (int i = 0; i < tips * 2; ++i) {
        const float angle = turn + i * kPi / tips;
        const float r = i % 2 == 0 ? outer : inner;
        points.push_back(s.at(r * std::sin(angle), -r * std::cos(angle)));
    }
    return points;
}

void spark(ShapeCanvas& c, const Spot& s, const PaintColor& colour)
{
    // The tips reach 0.55 at stage 1 and 0.85 at stage 2; the notches stay at 0.35 of that, so the
    // star keeps its shape while it grows and turns.
    const float outer = 0.55f + 0.3f * (s.stage - 1);
    c.polygon(starPoints(s, 8, outer, outer * 0.35f, s.stage * 0.3f), colour.withAlpha(s.fade()));
    c.ellipse(s.centre, s.rx * 0.25f, s.ry * 0.25f, PaintColor::kWhite.withAlpha(s.fade()));
}

// A crescent swept by a blade, wider and further round at each stage.
void slash(ShapeCanvas& c, const Spot& s, const PaintColor& colour)
{
    // In degrees, starting from -90: 105 at stage 1, 150 at stage 2, 195 at stage 3.
    const float sweep = 60 + 45 * s.stage;
    std::vector<Point> points;
    for (int i = 0; i <= 16; ++i) {
        const float a = (-90 + sweep * i / 16) * kPi / 180;
        points.push_back(s.at(0.9f * std::cos(a), 0.9f * std::sin(a)));
    }
    // The inner edge is walked backwards so that the outline closes at the start of the outer edge
    // instead of crossing itself.
    for (int i = 16; i >= 0; --i) {
        const float a = (-90 + sweep * i / 16) * kPi / 180;
        // The sine makes the blade 0.25 thick in the middle and tapers it to nothing at both ends.
        const float thickness = 0.25f * std::sin(kPi * i / 16);
        points.push_back(s.at((0.9f - thickness) * std::cos(a) - 0.1f, (0.9f - thickness) * std::sin(a)));
    }
    c.polygon(points, colour.withAlpha(s.fade()));
}

void glow(ShapeCanvas& c, const Spot& s, const PaintColor& colour)
{
    // Goes from the largest ellipse to the smallest, since a later one is painted over an earlier
    // one. The mix with white rises from 0 at the rim to 0.8 at the core, with a third of the
    // stage's alpha per layer, 85 at stage 1.
    for (int i = 5; i >= 1; --i) {
        const float r = 0.2f * i;
        c.ellipse(
            s.centre, s.rx * r, s.ry * r, colour.mixed(PaintColor::kWhite, (5 - i) / 5.0f).withAlpha(s.fade() / 3));
    }
}

void ring(ShapeCanvas& c, const Spot& s, const PaintColor& colour)
{
    const float r = 0.5f + 0.2f * (s.stage - 1);
    // The radius goes 0.5, 0.7, 0.9 over three stages, while the line width stays the same and
    // never drops below 2, so small pictures still show it.
    c.ring(s.centre, s.rx * r, s.ry * r, std::max(2.0f, s.rx * 0.18f), colour.withAlpha(s.fade()));
}

void puff(ShapeCanvas& c, const Spot& s, const PaintColor& colour)
{
    // Scales both the offsets and the radii, so the cloud swells from 0.75 to 1 to 1.25 without
    // its blobs drifting apart.
    const float grow = 0.75f + 0.25f * (s.stage - 1);
    const Point offsets[] = {{0, 0.1f}, {-0.4f, 0.25f}, {0.4f, 0.25f}, {-0.2f, -0.25f}, {0.25f, -0.2f}};
    for (const Point& o : offsets) {
        c.ellipse(s.at(o.x * grow, o.y * grow), s.rx * 0.42f * grow, s.ry * 0.42f * grow, colour.withAlpha(s.fade()));
    }
}

void dust(ShapeCanvas& c, const Spot& s, const PaintColor& colour)
{
    // Centres are 0.35 apart and half-widths 0.3, so neighbours overlap into one band from -1 to
    // 1. The stage changes just the alpha.
    for (int i = -2; i <= 2; ++i) {
        c.ellipse(s.at(i * 0.35f, 0.3f), s.rx * 0.3f, s.ry * 0.6f,
            colour.mixed(PaintColor::kWhite, 0.4f).withAlpha(s.fade()));
    }
}

void rise(ShapeCanvas& c, const Spot& s, const PaintColor& colour)
{
    // Negative y is the way the arrow points, so it climbs by 0.15 per stage; the small star below
    // stays where it is and does not fade.
    const float lift = -0.15f * (s.stage - 1);
    c.polygon({s.at(0, -0.9f + lift), s.at(0.6f, -0.2f + lift), s.at(0.25f, -0.2f + lift), s.at(0.25f, 0.7f + lift),
                  s.at(-0.25f, 0.7f + lift), s.at(-0.25f, -0.2f + lift), s.at(-0.6f, -0.2f + lift)},
        colour.withAlpha(s.fade()));
    // The nested Spot shrinks the unit to 0.3 of the picture's, so an outer radius of 1 stays
    // small.
    c.polygon(
        starPoints(Spot{s.at(0.65f, 0.45f), s.rx * 0.3f, s.ry * 0.3f, s.stage}, 4, 1, 0.3f, 0), PaintColor::kWhite);
}

void burst(ShapeCanvas& c, const Spot& s, const PaintColor& colour)
{
    // The size is fixed; stages turn the coloured star by 0.2 radians and fade it, while the white
    // core fades without turning.
    c.polygon(starPoints(s, 12, 0.95f, 0.55f, s.stage * 0.2f), colour.withAlpha(s.fade()));
    c.polygon(starPoints(s, 6, 0.5f, 0.25f, 0), PaintColor::kWhite.withAlpha(s.fade()));
}

void chevrons(ShapeCanvas& c, const Spot& s, const PaintColor& colour)
{
    // Stages move the pair sideways by 0.12 and leave the colour at its own alpha. The last point
    // of each polygon cuts the notch into its back.
    const float shift = 0.12f * (s.stage - 1);
    for (float x : {-0.55f, 0.15f}) {
        c.polygon({s.at(x + shift - 0.3f, -0.8f), s.at(x + shift + 0.05f, -0.8f), s.at(x + shift + 0.45f, 0),
                      s.at(x + shift + 0.05f, 0.8f), s.at(x + shift - 0.3f, 0.8f), s.at(x + shift + 0.1f, 0)},
            colour);
    }
}

// Looks the same at any stage: a triangle pointing to positive y with a paler one inside.
void marker(ShapeCanvas& c, const Spot& s, const PaintColor& colour)
{
    c.polygon({s.at(-0.8f, -0.7f), s.at(0.8f, -0.7f), s.at(0, 0.8f)}, colour);
    c.polygon({s.at(-0.4f, -0.5f), s.at(0.4f, -0.5f), s.at(0, 0.25f)}, colour.mixed(PaintColor::kWhite, 0.5f));
}

// A flat glowing ellipse round the feet, in the lower part of the picture.
void aura(ShapeCanvas& c, const Spot& s, const PaintColor& colour)
{
    // Widens by a tenth per stage, from 0.85 to 0.935 at stage 2, without fading.
    const float grow = 1 + 0.1f * (s.stage - 1);
    c.ring(s.at(0, 0.1f), s.rx * 0.85f * grow, s.ry * 0.3f * grow, std::max(2.0f, s.ry * 0.12f), colour);
}

// knows and paint both read this table, so a new effect needs just its function and an entry here.
const std::map<std::string, std::function<void(ShapeCanvas&, const Spot&, const PaintColor&)>>& effects()
{
    static const std::map<std::string, std::function<void(ShapeCanvas&, const Spot&, const PaintColor&)>> table = {
        {"spark", spark},
        {"slash", slash},
        {"glow", glow},
        {"ring", ring},
        {"puff", puff},
        {"dust", dust},
        {"rise", rise},
        {"burst", burst},
        {"chevrons", chevrons},
        {"marker", marker},
        {"aura", aura},
    };
    return table;
}

} // namespace

bool EffectPainter::knows(const std::string& name)
{
    return effects().count(name) != 0;
}

// An unknown name makes at() throw std::out_of_range, so callers ask knows first when the name is
// not certain.
void EffectPainter::paint(engine::Image& image, const std::string& name, int stage, const PaintColor& colour)
{
    ShapeCanvas canvas(image);
    const float w = static_cast<float>(image.getWidth());
    const float h = static_cast<float>(image.getHeight());
    // Halves are taken in floating point, so a picture 65 wide has its centre at 32.5 and stays
    // symmetric.
    effects().at(name)(canvas, Spot{Point(w / 2, h / 2), w / 2, h / 2, stage}, colour);
}
