/*
 * Paints one named layer of scenery into a picture by laying shapes over each other from back to
 * front. The name picks a function from a table, which both the lookup and the painting use, so a
 * name must be known before it is painted. The layer functions take their sizes as shares of the
 * picture's width and height and derive most shades from the one colour given. Outlines of
 * mountains, hills and soil come from sums of sine waves, which end at the right side at the
 * height where they began on the left.
 */
#include "tools/pack/SceneryPainter.h"

#include "tools/pack/ShapeCanvas.h"

#include <cmath>
#include <functional>
#include <map>
#include <vector>

namespace {

using engine::Point;

const float kTwoPi = 6.2831853f;

// A ridge that repeats every `width` pixels: a sum of waves of whole periods.
struct Ridge {
    // Measured from the top of the picture, so a larger base puts the ridge lower.
    float base;
    std::vector<Point> waves; // (periods across the width, height in pixels)
    float phase;

    float at(float x, float width) const
    {
        float y = base;
        for (size_t i = 0; i < waves.size(); ++i) {
            // The periods must be whole numbers: at x = width the angle has then grown by full
            // turns and the height equals that at x = 0. The factor (i + 1) shifts each wave
            // differently.
            y += waves[i].y * std::sin(kTwoPi * waves[i].x * x / width + phase * (i + 1));
        }
        return y;
    }
};

// The area under the ridge, down to the picture's bottom.
void fillUnder(ShapeCanvas& c, const Ridge& ridge, const PaintColor& colour)
{
    const float w = static_cast<float>(c.width());
    std::vector<Point> points{Point(0, static_cast<float>(c.height()))};
    // With a width divisible by 4 the last sample falls exactly on the right side, where the
    // height matches the left one.
    for (int x = 0; x <= c.width(); x += 4) {
        points.push_back(Point(static_cast<float>(x), ridge.at(static_cast<float>(x), w)));
    }
    points.push_back(Point(w, static_cast<float>(c.height())));
    c.polygon(points, colour);
}

// The area between two ridges, the first above the second.
void band(ShapeCanvas& c, const Ridge& top, const Ridge& bottom, const PaintColor& colour)
{
    const float w = static_cast<float>(c.width());
    std::vector<Point> points;
    for (int x = 0; x <= c.width(); x += 4) {
        points.push_back(Point(static_cast<float>(x), top.at(static_cast<float>(x), w)));
    }
    // The lower ridge is walked backwards so that the two form one closed outline; in the same
    // direction the joining edges would cross.
    for (int x = c.width(); x >= 0; x -= 4) {
        points.push_back(Point(static_cast<float>(x), bottom.at(static_cast<float>(x), w)));
    }
    c.polygon(points, colour);
}

void cloud(ShapeCanvas& c, const Point& centre, float size)
{
    // The three puffs are slightly see-through, so they look denser where they overlap.
    c.ellipse(centre, size, size * 0.45f, PaintColor::kWhite.withAlpha(220));
    c.ellipse(
        centre + Point(-size * 0.45f, size * 0.1f), size * 0.55f, size * 0.35f, PaintColor::kWhite.withAlpha(220));
    c.ellipse(centre + Point(size * 0.2f, -size * 0.25f), size * 0.5f, size * 0.4f, PaintColor::kWhite.withAlpha(230));
}

void sky(ShapeCanvas& c, const PaintColor& colour)
{
    const float w = static_cast<float>(c.width());
    const float h = static_cast<float>(c.height());
    const PaintColor haze = colour.mixed(PaintColor::kWhite, 0.55f);
    c.verticalGradient(0, c.height(), colour.scaled(0.8f), haze);
    c.ellipse(Point(w * 0.78f, h * 0.2f), h * 0.08f, h * 0.08f, PaintColor{255, 244, 200, 255});
    cloud(c, Point(w * 0.18f, h * 0.18f), h * 0.1f);
    cloud(c, Point(w * 0.52f, h * 0.3f), h * 0.07f);
    cloud(c, Point(w * 0.9f, h * 0.42f), h * 0.06f);
    const PaintColor far = colour.mixed(PaintColor{90, 100, 130, 255}, 0.5f);
    fillUnder(c, Ridge{h * 0.62f, {{2, h * 0.1f}, {5, h * 0.04f}}, 0.7f}, far);
    // Fades from clear to full haze over the lowest 28 percent, after the mountains are painted,
    // so that their feet sink into it.
    c.verticalGradient(static_cast<int>(h * 0.72f), c.height(), haze.withAlpha(0), haze);
}

// Crowns along the ridge; one that crosses a side is drawn again past the other side, so that
// the picture repeats without a seam.
void treeCrowns(ShapeCanvas& c, const Ridge& ridge, const PaintColor& colour)
{
    const float w = static_cast<float>(c.width());
    for (int i = 0; i < 24; ++i) {
        const float x = (i + 0.5f) * w / 24;
        // Sizes cycle through 7, 10 and 13 percent of the height. As 24 is a multiple of 3, the
        // cycle also runs on unbroken across the seam.
        const float size = c.height() * (0.07f + 0.03f * (i % 3));
        // The centre lies below the ridge, so 0.6 of the size stands above it. In a picture 200
        // high, i = 2 gives size 26, a centre 10.4 below the ridge and a top 15.6 above it.
        const float y = ridge.at(x, w) + size * 0.4f;
        for (float shift : {-w, 0.0f, w}) {
            c.line(Point(x + shift, y), Point(x + shift, y + size * 1.5f), size * 0.25f, PaintColor{70, 48, 30, 255});
            c.ellipse(Point(x + shift, y), size * 0.75f, size, colour.scaled(0.8f + 0.1f * (i % 3)));
        }
    }
}

void hills(ShapeCanvas& c, const PaintColor& colour)
{
    const float h = static_cast<float>(c.height());
    fillUnder(c, Ridge{h * 0.35f, {{1, h * 0.08f}, {3, h * 0.05f}}, 1.3f}, colour.mixed(PaintColor::kWhite, 0.25f));
    const Ridge near{h * 0.55f, {{2, h * 0.07f}, {5, h * 0.03f}}, 0.4f};
    // Crowns go in before the hill they stand on, whose fill then hides their lower parts and the
    // trunks.
    treeCrowns(c, near, colour);
    fillUnder(c, near, colour);
    fillUnder(c, Ridge{h * 0.85f, {{4, h * 0.03f}}, 2.1f}, colour.scaled(0.75f));
}

void ground(ShapeCanvas& c, const PaintColor& colour)
{
    const float w = static_cast<float>(c.width());
    const float h = static_cast<float>(c.height());
    c.verticalGradient(0, c.height(), colour.scaled(1.1f), colour.scaled(0.7f));
    // Stones scattered evenly, without a pattern the eye picks up.
    for (int i = 0; i < 40; ++i) {
        // Stepping by an irrational-like fraction and keeping the remainder spreads the stones: 0,
        // 0.755, 0.510 and so on. The margin of 8 exceeds the largest half-width, 6, so no stone
        // is cut at a side.
        const float x = 8 + std::fmod(i * 0.7548777f, 1.0f) * (w - 16);
        const float y = h * (0.3f + 0.65f * std::fmod(i * 0.5698403f, 1.0f));
        c.ellipse(Point(x, y), 3.0f + i % 4, 2.0f + i % 3, colour.scaled(0.6f));
    }
    band(c, Ridge{0, {}, 0}, Ridge{h * 0.1f, {{24, 2.5f}, {7, 1.5f}}, 0.2f}, PaintColor{84, 150, 60, 255});
    // The upper ridge repeats the grass's lower one exactly, so the strip of darker soil meets the
    // grass without a gap.
    band(c, Ridge{h * 0.1f, {{24, 2.5f}, {7, 1.5f}}, 0.2f}, Ridge{h * 0.16f, {{30, 1.5f}}, 1.1f}, colour.scaled(0.8f));
}

void trunk(ShapeCanvas& c, const PaintColor& colour)
{
    const float w = static_cast<float>(c.width());
    const float h = static_cast<float>(c.height());
    c.polygon({Point(w * 0.3f, 0), Point(w * 0.7f, 0), Point(w * 0.78f, h * 0.9f), Point(w, h), Point(0, h),
                  Point(w * 0.22f, h * 0.9f)},
        colour);
    for (float x : {0.4f, 0.52f, 0.62f}) {
        c.line(
            Point(w * x, h * 0.05f), Point(w * (x + 0.02f), h * 0.85f), std::max(1.0f, w * 0.04f), colour.scaled(0.7f));
    }
    c.ellipse(Point(w * 0.5f, h * 0.4f), w * 0.08f, h * 0.04f, colour.scaled(0.6f));
}

const std::map<std::string, std::function<void(ShapeCanvas&, const PaintColor&)>>& layers()
{
    static const std::map<std::string, std::function<void(ShapeCanvas&, const PaintColor&)>> table = {
        {"sky", sky},
        {"hills", hills},
        {"ground", ground},
        {"trunk", trunk},
    };
    return table;
}

} // namespace

bool SceneryPainter::knows(const std::string& name)
{
    return layers().count(name) != 0;
}

void SceneryPainter::paint(engine::Image& image, const std::string& name, const PaintColor& colour)
{
    ShapeCanvas canvas(image);
    // at() throws std::out_of_range for a name that knows() rejects.
    layers().at(name)(canvas, colour);
}
