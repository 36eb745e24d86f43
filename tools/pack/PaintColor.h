#pragma once

#include <cstdint>

// A colour of the placeholder painters, straight alpha.
struct PaintColor {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    static PaintColor fromRgb(const uint8_t rgb[3]);

    // The colours every placeholder painter shares.
    static const PaintColor kWhite;
    static const PaintColor kOutline; // the dark edge round figures, icons and signs
    static const PaintColor kGold;
    static const PaintColor kSteel;
    static const PaintColor kWood;
    // Each channel times factor (lighter above 1, darker below), alpha kept.
    PaintColor scaled(float factor) const;
    // The way from this colour to other, t from 0 (this) to 1 (other), alpha included.
    PaintColor mixed(const PaintColor& other, float t) const;
    PaintColor withAlpha(uint8_t alpha) const;
};
