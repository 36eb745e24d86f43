#pragma once

#include "engine/base/Color4B.h"
#include "engine/render/Renderer.h"
#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace engine {
class Node;
class Texture2D;
}

namespace qvtest {

using Rgb = std::array<int, 3>;

// A headless engine with a software renderer of the window size attached to the director, for
// tests that look at drawn pixels. Coordinates are window points, y up.
class PixelScene : public HeadlessEngine {
public:
    PixelScene(int width, int height);
    ~PixelScene();

    engine::Renderer& renderer() { return m_renderer; }
    // Draws one frame by stepping the director.
    void render();
    // The colour of the pixel covering the point (x + 0.5, y + 0.5).
    Rgb at(int x, int y) const;
    // Pixels of the rectangle x0..x1-1, y0..y1-1 for which the predicate holds.
    int count(int x0, int y0, int x1, int y1, const std::function<bool(const Rgb&)>& match) const;
    // Pixels near the colour where the node's content rectangle lies on screen.
    int countNear(const engine::Node* node, const Rgb& colour, int tolerance) const;

    // A texture (not cached) whose pixel (x, y from the top) is colour(x, y).
    static engine::Texture2D* texture(int width, int height,
        const std::function<engine::Color4B(int, int)>& colour);

private:
    engine::Renderer m_renderer;
};

// Colours compare within a small tolerance (bilinear sampling and rounding).
::testing::AssertionResult near(const Rgb& actual, const Rgb& expected, int tolerance = 3);

} // namespace qvtest
