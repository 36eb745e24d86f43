/*
 * Builds colours from RGB bytes and derives new ones by scaling, mixing or replacing alpha,
 * leaving the source colour unchanged.
 */
#include "tools/pack/PaintColor.h"

#include <algorithm>

namespace {

uint8_t channel(float value)
{
    // Adding a half makes the truncating cast round, and the clamp stops a byte from wrapping: 224
    // times 1.3 is 291.2, which becomes 255.
    return static_cast<uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f));
}

} // namespace

const PaintColor PaintColor::kWhite{255, 255, 255, 255};
const PaintColor PaintColor::kOutline{24, 18, 24, 255};
const PaintColor PaintColor::kGold{224, 184, 64, 255};
const PaintColor PaintColor::kSteel{226, 230, 240, 255};
const PaintColor PaintColor::kWood{132, 86, 44, 255};

PaintColor PaintColor::fromRgb(const uint8_t rgb[3])
{
    return PaintColor{rgb[0], rgb[1], rgb[2], 255};
}

PaintColor PaintColor::scaled(float factor) const
{
    return PaintColor{channel(r * factor), channel(g * factor), channel(b * factor), a};
}

PaintColor PaintColor::mixed(const PaintColor& other, float t) const
{
    // The bytes are promoted to int before subtracting, so a falling channel works: from 224 to 24
    // at t 0.25 gives 174.
    const auto mix = [t](uint8_t from, uint8_t to) { return channel(from + (to - from) * t); };
    return PaintColor{mix(r, other.r), mix(g, other.g), mix(b, other.b), mix(a, other.a)};
}

PaintColor PaintColor::withAlpha(uint8_t alpha) const
{
    return PaintColor{r, g, b, alpha};
}
