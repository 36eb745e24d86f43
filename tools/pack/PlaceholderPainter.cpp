/*
 * Paints one recipe image at its requested size, choosing the painter by the kind of its look.
 * Panels, borders and the placing of figures are worked out here, while the shapes come from the
 * icon, figure, effect and scenery painters. The look must have passed PictureLook::parse, because
 * body and pose names are looked up again without a null check.
 */
#include "tools/pack/PlaceholderPainter.h"

#include "tools/pack/EffectPainter.h"
#include "tools/pack/FigurePainter.h"
#include "tools/pack/IconPainter.h"
#include "tools/pack/SceneryPainter.h"

#include <algorithm>

namespace {

const int kBorder = 2;
// Room under a fighter's soles for its outline.
const float kSoleMargin = 0.5f;

// Overwrites the pixels with an opaque colour, leaving inset pixels untouched along each side;
// nothing is drawn when the insets meet.
void fill(engine::Image& image, const uint8_t color[3], int inset)
{
    for (int y = inset; y < image.getHeight() - inset; ++y) {
        for (int x = inset; x < image.getWidth() - inset; ++x) {
            uint8_t* p = image.pixel(x, y);
            p[0] = color[0];
            p[1] = color[1];
            p[2] = color[2];
            p[3] = 255;
        }
    }
}

void panel(engine::Image& image, const uint8_t color[3])
{
    const uint8_t border[3]
        = {static_cast<uint8_t>(color[0] / 2), static_cast<uint8_t>(color[1] / 2), static_cast<uint8_t>(color[2] / 2)};
    fill(image, border, 0);
    // The whole picture is filled with the halved colour first, and this smaller fill leaves it
    // showing as a border. A quarter of the shorter side caps the width: 64x32 gets 2 pixels, 6x6
    // gets 1, and 3x3 gets none.
    fill(image, color, std::min(kBorder, std::min(image.getWidth(), image.getHeight()) / 4));
}

// A fighter's frame: its feet on the bottom of the picture, which the role stands on its line,
// with room above the head for a raised weapon.
void figure(engine::Image& image, const PictureLook& look, const PaintColor& colour)
{
    // For a picture 100 high the feet are at 99.5, and the size passed on is 0.86 of that, about
    // 85.6.
    const float feet = static_cast<float>(image.getHeight()) - kSoleMargin;
    FigurePainter::paint(image, *FigureBody::named(look.shape), *FigurePose::named(look.pose), look.held, colour,
        engine::Point(image.getWidth() / 2.0f, feet), feet * 0.86f);
}

// A hero's picture: the figure in the colour, standing on the bottom of a darker panel.
void portrait(engine::Image& image, const PictureLook& look, const PaintColor& colour)
{
    const PaintColor back = colour.scaled(0.45f);
    const uint8_t backRgb[3] = {back.r, back.g, back.b};
    panel(image, backRgb);
    const float h = static_cast<float>(image.getHeight());
    // At a height of 100 the feet land at 94, clear of the 2 pixel border, with a size of 86. The
    // figure stands slightly left of the middle, at 0.45 of the width.
    FigurePainter::paint(image, *FigureBody::named(look.shape), *FigurePose::named("stand"), look.held, colour,
        engine::Point(image.getWidth() * 0.45f, h - kBorder - h * 0.04f), h * 0.86f);
}

} // namespace

engine::Image PlaceholderPainter::paint(const RecipeImage& recipe)
{
    engine::Image image(recipe.width, recipe.height);
    const PaintColor colour = PaintColor::fromRgb(recipe.color);
    const PictureLook& look = recipe.look;
    switch (look.kind) {
    case PictureLook::Kind::Panel: panel(image, recipe.color); break;
    case PictureLook::Kind::Symbol:
        // The panel comes first, since its fill would cover a symbol painted before it.
        panel(image, recipe.color);
        IconPainter::paintSymbol(image, look.shape);
        break;
    case PictureLook::Kind::Icon: IconPainter::paintIcon(image, look.shape, colour); break;
    case PictureLook::Kind::Figure: figure(image, look, colour); break;
    case PictureLook::Kind::Portrait: portrait(image, look, colour); break;
    case PictureLook::Kind::Effect: EffectPainter::paint(image, look.shape, look.stage, colour); break;
    case PictureLook::Kind::Scenery: SceneryPainter::paint(image, look.shape, colour); break;
    }
    return image;
}
