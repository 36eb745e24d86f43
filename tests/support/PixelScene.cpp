/*
 * Draws a scene into a memory image and reads its pixels back. The constructor makes the renderer
 * the Director's target, render steps one frame, and at, count and countNear read the image, so a
 * change to the scene needs a new render before they can see it.
 */
#include "tests/support/PixelScene.h"

#include "engine/assets/Image.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cstdlib>

namespace qvtest {

PixelScene::PixelScene(int width, int height)
    : HeadlessEngine(engine::Size(static_cast<float>(width), static_cast<float>(height))),
      m_renderer(width, height)
{
    engine::Director::getInstance()->setRenderTarget(&m_renderer);
}

PixelScene::~PixelScene()
{
    // The base destructor still runs a main loop after m_renderer is destroyed, so the Director
    // must let go of it here.
    engine::Director::getInstance()->setRenderTarget(nullptr);
}

void PixelScene::render()
{
    step();
}

Rgb PixelScene::at(int x, int y) const
{
    const engine::Image& image = m_renderer.canvas().image();
    // Callers count y from the bottom and the image counts rows from the top: at height 100, y 0
    // reads row 99.
    const uint8_t* p = image.pixel(x, image.getHeight() - 1 - y);
    return Rgb{p[0], p[1], p[2]};
}

int PixelScene::count(int x0, int y0, int x1, int y1, const std::function<bool(const Rgb&)>& match) const
{
    int total = 0;
    // The end bounds are excluded, so 0 to 10 both ways is 100 pixels. Nothing is clamped here, so
    // the range must lie inside the image.
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            total += match(at(x, y)) ? 1 : 0;
        }
    }
    return total;
}

int PixelScene::countNear(const engine::Node* node, const Rgb& colour, int tolerance) const
{
    const engine::Size size = node->getContentSize();
    const engine::Point a = node->convertToWorldSpace(engine::Point(0, 0));
    const engine::Point b = node->convertToWorldSpace(engine::Point(size.width, size.height));
    // A flipped node can swap the two corners, hence min and max. Fractions are cut off: 10.7 to
    // 20.3 covers columns 10 to 19. A node wholly outside the image gives an empty range and
    // counts 0.
    const int x0 = std::max(0, static_cast<int>(std::min(a.x, b.x)));
    const int y0 = std::max(0, static_cast<int>(std::min(a.y, b.y)));
    const int x1 = std::min(m_renderer.canvas().image().getWidth(), static_cast<int>(std::max(a.x, b.x)));
    const int y1 = std::min(m_renderer.canvas().image().getHeight(), static_cast<int>(std::max(a.y, b.y)));
    return count(x0, y0, x1, y1, [&](const Rgb& c) { return near(c, colour, tolerance); });
}

engine::Texture2D* PixelScene::texture(int width, int height,
    const std::function<engine::Color4B(int, int)>& colour)
{
    engine::Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const engine::Color4B c = colour(x, y);
            uint8_t* p = image.pixel(x, y);
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    auto* texture = new engine::Texture2D();
    texture->initWithImage(image);
    // The caller must retain the texture to keep it past the next drain of the pool.
    texture->autorelease();
    return texture;
}

::testing::AssertionResult near(const Rgb& actual, const Rgb& expected, int tolerance)
{
    for (int c = 0; c < 3; ++c) {
        // Channels are compared one by one and the limit itself passes: with tolerance 5, 105
        // matches 100 and 106 does not.
        if (std::abs(actual[c] - expected[c]) > tolerance) {
            return ::testing::AssertionFailure()
                << "(" << actual[0] << "," << actual[1] << "," << actual[2] << ") is not ("
                << expected[0] << "," << expected[1] << "," << expected[2] << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace qvtest
