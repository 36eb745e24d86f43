#include "tests/game/gallery/PictureCheck.h"

#include "engine/base/AffineTransform.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace {

// How far past each edge the canvas reaches, and how deep into it paint counts as drawn past
// the edge (a picture a pixel or two wider than the window is not).
constexpr int kMargin = 160;
constexpr int kSlack = 4;
// Shares of a picture: one colour over this much of the window is an empty screen; this much
// of an edge's margin strip painted is a screen drawn past that edge.
constexpr double kEmptyShare = 0.97;
constexpr double kPastShare = 0.01;

uint32_t pixelAt(const engine::Image& image, int x, int row)
{
    const uint8_t* p = image.getData().data() + (static_cast<size_t>(row) * image.getWidth() + x) * 4;
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 |
           p[3];
}

} // namespace

PictureCheck::PictureCheck(engine::Node* scene, const std::vector<engine::Node*>& underneath, int width, int height)
    : m_width(width), m_height(height)
{
    std::vector<engine::Node*> hidden;
    for (engine::Node* node : underneath) {
        if (node && node->isVisible()) {
            node->setVisible(false);
            hidden.push_back(node);
        }
    }
    engine::Renderer renderer(width + 2 * kMargin, height + 2 * kMargin);
    renderer.setClearColor(engine::Color4B{0, 0, 0, 0});
    renderer.drawNode(scene, engine::AffineTransform::translation(kMargin, kMargin));
    m_picture = renderer.canvas().image();
    for (engine::Node* node : hidden) {
        node->setVisible(true);
    }
}

bool PictureCheck::isEmpty() const
{
    return mainColourShare(m_picture, kMargin, kMargin, kMargin + m_width, kMargin + m_height) >= kEmptyShare;
}

bool PictureCheck::isEmptyPicture(const engine::Image& image)
{
    return mainColourShare(image, 0, 0, image.getWidth(), image.getHeight()) >= kEmptyShare;
}

std::vector<std::string> PictureCheck::edgesPassed() const
{
    const int left = kMargin - kSlack;
    const int right = kMargin + m_width + kSlack;
    const int top = kMargin - kSlack;
    const int bottom = kMargin + m_height + kSlack;
    const int across = m_picture.getWidth();
    const int down = m_picture.getHeight();
    struct Strip {
        const char* edge;
        int x0, y0, x1, y1;
    };
    const Strip strips[] = {
        {"left", 0, 0, left, down},
        {"right", right, 0, across, down},
        {"top", 0, 0, across, top},
        {"bottom", 0, bottom, across, down},
    };
    std::vector<std::string> passed;
    for (const Strip& s : strips) {
        const double area = static_cast<double>(s.x1 - s.x0) * (s.y1 - s.y0);
        if (painted(s.x0, s.y0, s.x1, s.y1) > area * kPastShare) {
            passed.push_back(s.edge);
        }
    }
    return passed;
}

double PictureCheck::mainColourShare(const engine::Image& image, int x0, int y0, int x1, int y1)
{
    std::unordered_map<uint32_t, int> counts;
    int most = 0;
    for (int row = y0; row < y1; ++row) {
        for (int x = x0; x < x1; ++x) {
            most = std::max(most, ++counts[pixelAt(image, x, row)]);
        }
    }
    const double area = static_cast<double>(x1 - x0) * (y1 - y0);
    return area > 0 ? most / area : 1.0;
}

int PictureCheck::painted(int x0, int y0, int x1, int y1) const
{
    int count = 0;
    for (int row = y0; row < y1; ++row) {
        for (int x = x0; x < x1; ++x) {
            count += (pixelAt(m_picture, x, row) & 0xFF) != 0;
        }
    }
    return count;
}
