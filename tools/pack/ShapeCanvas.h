#pragma once

#include "engine/assets/Image.h"
#include "engine/base/Point.h"
#include "tools/pack/PaintColor.h"

#include <functional>
#include <vector>

// Paints filled shapes over a picture, in pixels with y growing downwards; edges are smoothed
// by sampling each pixel 4 x 4 times. Every shape is laid "over" what is already there.
class ShapeCanvas {
public:
    explicit ShapeCanvas(engine::Image& image) : m_image(image) { }

    void rect(float left, float top, float right, float bottom, const PaintColor& color);
    void ellipse(const engine::Point& centre, float rx, float ry, const PaintColor& color);
    // The band between an ellipse and the one `thickness` pixels inside it.
    void ring(const engine::Point& centre, float rx, float ry, float thickness, const PaintColor& color);
    // Filled by the even-odd rule.
    void polygon(const std::vector<engine::Point>& points, const PaintColor& color);
    // A stroke with round ends.
    void line(const engine::Point& from, const engine::Point& to, float width, const PaintColor& color);
    // Whole rows from top to bottom, the colour going from one to the other.
    void verticalGradient(int top, int bottom, const PaintColor& topColor, const PaintColor& bottomColor);
    // A rim `width` pixels wide round everything painted so far, laid under it.
    void outline(const PaintColor& color, int width);
    // Another picture laid over this one with its top-left corner at (left, top).
    void layOver(const engine::Image& picture, int left, int top);

    int width() const { return m_image.getWidth(); }
    int height() const { return m_image.getHeight(); }

private:
    void cover(float left, float top, float right, float bottom, const std::function<bool(float, float)>& inside,
        const PaintColor& color);
    void blend(int x, int y, const PaintColor& color, float coverage);

    engine::Image& m_image;
};
