/*
 * Checks PictureCheck against coloured rectangles whose share of the window and overhang can be
 * worked out by hand. Each case lays its patches over a full-window city, passes the city as
 * underneath, and compares the emptiness and edges found. A second test feeds mainColourShare a
 * tiny image directly, without an engine.
 */
#include "tests/game/gallery/PictureCheck.h"

#include "engine/base/Color4B.h"
#include "engine/base/Point.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A coloured rectangle of the scene: where it stands and how big it is, in window points.
struct Patch {
    float x, y, width, height;
    uint8_t opacity;
};

struct PictureCase {
    const char* what;
    std::vector<Patch> screen;
    bool empty;
    // Compared in order, so list them as edgesPassed does: left, right, top, bottom.
    std::vector<std::string> edges;
};

engine::LayerColor* patch(const Patch& p)
{
    engine::LayerColor* layer = engine::LayerColor::create(engine::Color4B(200, 60, 40, p.opacity), p.width, p.height);
    layer->setPosition(engine::Point(p.x, p.y));
    return layer;
}

class PictureCheckTest : public testing::TestWithParam<PictureCase> {};

TEST_P(PictureCheckTest, JudgesWhatTheScreenPaintsWithoutWhatLiesUnderIt)
{
    SCOPED_TRACE(GetParam().what);
    qvtest::HeadlessEngine engine;
    // The city has the patches' colour: left visible, it would merge with an opaque band into one
    // colour, and the window would count as empty.
    engine::LayerColor* city = patch({0, 0, 960, 640, 255});
    engine.scene()->addChild(city);
    for (const Patch& p : GetParam().screen) {
        engine.scene()->addChild(patch(p));
    }
    const PictureCheck check(engine.scene(), {city}, 960, 640);
    EXPECT_EQ(GetParam().empty, check.isEmpty());
    EXPECT_EQ(GetParam().edges, check.edgesPassed());
    EXPECT_TRUE(city->isVisible()) << "what lies underneath is shown again";
}

// The two buttons paint 9680 of 614400 pixels, so about 98.4% stays one colour, above the 97%
// limit: empty. The band from -2 to 962 stays within the slack of 4; the one ending at 1100 paints
// 136 by 300 pixels of the right strip, far over 1% of it.
INSTANTIATE_TEST_SUITE_P(
    Screens, PictureCheckTest,
    testing::Values(PictureCase{"nothing over the city", {}, true, {}},
                    PictureCase{"two small buttons", {{700, 560, 110, 44, 255}, {820, 560, 110, 44, 255}}, true, {}},
                    PictureCase{"a dialog over a dimmed window", {{0, 0, 960, 640, 128}, {140, 130, 680, 380, 255}},
                                false, {}},
                    PictureCase{"a band a few points wider than the window", {{-2, 170, 964, 300, 255}}, false, {}},
                    PictureCase{"a band running past the right edge", {{0, 170, 1100, 300, 255}}, false, {"right"}},
                    PictureCase{"a column past the top and bottom", {{300, -200, 360, 1040, 255}}, false,
                                {"top", "bottom"}},
                    PictureCase{"a panel hanging off the left", {{-80, 100, 300, 400, 255}}, false, {"left"}}),
    [](const testing::TestParamInfo<PictureCase>& info) { return "Case" + std::to_string(info.index); });

TEST(PictureCheckShare, TheMainColourShareCountsThePixelsOfTheCommonestColour)
{
    engine::Image image(4, 2);
    std::vector<uint8_t>& pixels = image.getData();
    // Twelve bytes are three pixels of the top row; the other five share one colour.
    for (size_t i = 0; i < 3 * 4; ++i) {
        pixels[i] = 255;
    }
    EXPECT_DOUBLE_EQ(5.0 / 8, PictureCheck::mainColourShare(image, 0, 0, 4, 2));
    EXPECT_DOUBLE_EQ(1.0, PictureCheck::mainColourShare(image, 0, 1, 4, 2));
}

} // namespace
