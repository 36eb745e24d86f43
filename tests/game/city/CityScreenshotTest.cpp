/*
 * Renders the city with its menu on top into an off-screen canvas, stores the picture as a PNG and
 * compares the colour at two points with the expected artwork. The director draws into the
 * renderer that the fixture owns, so the renderer is attached after the base setup and detached
 * before the base teardown.
 */
#include "CityFixture.h"

#include "engine/assets/Image.h"
#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "tests/support/PixelScene.h"

#include <filesystem>

using citytest::CityTest;

namespace {

// Draws the city with its menu as the sample package shows them and keeps the frame under the
// build tree's "screenshots" folder.
class CityScreenshot : public CityTest {
protected:
    void SetUp() override
    {
        CityTest::SetUp();
        engine::Director::getInstance()->setRenderTarget(&m_renderer);
        std::filesystem::create_directories(std::string(QV_BINARY_DIR) + "/screenshots");
    }
    void TearDown() override
    {
        // The shared director was given the address of a member, so it has to let go before the
        // fixture is destroyed.
        engine::Director::getInstance()->setRenderTarget(nullptr);
        CityTest::TearDown();
    }
    qvtest::Rgb colourAt(const engine::Point& world) const
    {
        const engine::Image& image = m_renderer.canvas().image();
        // World y counts from the bottom and image rows from the top: in a canvas 640 high, y 0
        // reads row 639. The point must lie inside the canvas.
        const uint8_t* p = image.pixel(static_cast<int>(world.x), image.getHeight() - 1 - static_cast<int>(world.y));
        return qvtest::Rgb{p[0], p[1], p[2]};
    }

    engine::Renderer m_renderer{960, 640};
};

} // namespace

TEST_F(CityScreenshot, TheCityAndItsMenuAreDrawn)
{
    MainCityUI2* city = openCity();
    VZMainUIMenu* menu = openMenu();
    ASSERT_NE(nullptr, city);
    ASSERT_NE(nullptr, menu);
    m_engine.step(5);
    ASSERT_TRUE(m_renderer.saveToPNG(std::string(QV_BINARY_DIR) + "/screenshots/city.png"));
    engine::Node* pub = city->getCityView()->seekWidgetByName("btn_pub");
    ASSERT_NE(nullptr, pub);
    // The point is in the button's own coordinates, so the check holds wherever the city is
    // scrolled as long as the spot is on the canvas.
    const engine::Point inside = pub->convertToWorldSpace(engine::Point(10, 150));
    EXPECT_TRUE(qvtest::near(colourAt(inside), {0x80, 0x50, 0xa0}, 12)) << "the pub's armature behind its button";
    engine::Node* battle = menu->getChildByTag(8);
    ASSERT_NE(nullptr, battle);
    const engine::Point corner = battle->convertToWorldSpace(engine::Point(6, 6));
    EXPECT_TRUE(qvtest::near(colourAt(corner), {0xc0, 0x30, 0x30}, 12)) << "the start-battle button";
}
