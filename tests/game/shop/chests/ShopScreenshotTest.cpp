/*
 * Renders three shop screens into an off-screen canvas, saves each as a PNG and checks a few
 * pixels against the colours expected there. One test walks through them in turn: the chest shop,
 * a scripted ten-draw opened from it and, once those are removed, the lucky wheel. Frames have to
 * be stepped before each picture, because the pixel checks read what was last drawn and not the
 * scene itself.
 */
#include "ChestFixture.h"

#include "engine/assets/Image.h"
#include "engine/core/Director.h"
#include "engine/ext/ControlButton.h"
#include "engine/ext/Scale9Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"
#include "game/shop/chests/LotteryLayer.h"
#include "game/shop/chests/VZChestRewardItemView.h"
#include "game/shop/chests/VZChestTenTimeView.h"
#include "tests/support/PixelScene.h"

#include <filesystem>

using qvtest::ScriptedRandom;
using shoptest::ChestTest;

namespace {

// Draws the chest shop, a ten-draw result and the lucky wheel as the sample package shows them
// and keeps each frame as a PNG under the build tree's "screenshots" folder.
class ShopScreenshots : public ChestTest {
protected:
    void SetUp() override
    {
        ChestTest::SetUp();
        // The base fixture comes first, then its director is pointed at this renderer, so the
        // frames stepped later are drawn into m_renderer.
        engine::Director::getInstance()->setRenderTarget(&m_renderer);
        std::filesystem::create_directories(folder());
    }
    void TearDown() override
    {
        // The director holds a plain pointer to a member of this fixture, so it must be dropped
        // before the base is torn down and the renderer destroyed.
        engine::Director::getInstance()->setRenderTarget(nullptr);
        ChestTest::TearDown();
    }
    static std::string folder() { return std::string(QV_BINARY_DIR) + "/screenshots"; }
    // Saves the last frame and reads it back.
    void shoot(const std::string& name, engine::Image& shot)
    {
        const std::string path = folder() + "/" + name + ".png";
        // A failed ASSERT leaves only this helper; the calling test goes on. The size check
        // confirms that the file holds the full canvas.
        ASSERT_TRUE(m_renderer.saveToPNG(path));
        ASSERT_TRUE(shot.initWithFile(path));
        ASSERT_EQ(960, shot.getWidth());
        ASSERT_EQ(640, shot.getHeight());
    }
    // The drawn colour at a world point (y up).
    qvtest::Rgb colourAt(const engine::Point& world) const
    {
        const engine::Image& image = m_renderer.canvas().image();
        // Image rows run from the top, world y from the bottom, so y is flipped: on a canvas 640
        // high, y 0 is row 639. The point must lie on the canvas, as no bounds are checked here.
        const uint8_t* p = image.pixel(static_cast<int>(world.x), image.getHeight() - 1 - static_cast<int>(world.y));
        return qvtest::Rgb{p[0], p[1], p[2]};
    }
    // A point a few points inside the lower left corner of a node's picture, away from the
    // caption or sign in its middle.
    static engine::Point insideCorner(engine::Node* node)
    {
        return node->convertToWorldSpace(engine::Point(5, 5));
    }

    engine::Renderer m_renderer{960, 640};
};

} // namespace

TEST_F(ShopScreenshots, TheChestShopATenDrawResultAndTheLuckyWheelAreDrawn)
{
    NewChestView* shop = openShop();
    ASSERT_NE(nullptr, shop);
    frames(15);
    engine::Image shot;
    shoot("chest_shop", shot);
    NewChestViewItem* first = card(shop, NewChestView::kCoinList, 0);
    EXPECT_TRUE(qvtest::near(colourAt(insideCorner(first->getChestPicture())), {0xa0, 0x70, 0x40}, 8))
        << "the first coin chest's picture";
    EXPECT_TRUE(qvtest::near(colourAt(insideCorner(first->getBtnTen()->getBackgroundSprite())), {0x30, 0xa0, 0x50}, 8));

    setCurrency(2, 1000);
    // Ten pairs, one for each draw. The fourth, 97 and 0, is the one that yields the quality-5
    // reward checked on the card at index 3.
    ScriptedRandom::push({10, 0, 60, 0, 85, 0, 97, 0, 10, 0, 60, 0, 85, 0, 10, 0, 60, 0, 10, 0});
    card(shop, NewChestView::kDiamondList, 0)->onBuyTen(nullptr, engine::ControlEventTouchUpInside);
    frames(40);
    shoot("chest_ten_draws", shot);
    auto* result = screen<VZChestTenTimeView>(VZChestTenTimeView::kUiId);
    ASSERT_NE(nullptr, result);
    auto* fourth = static_cast<VZChestRewardItemView*>(result->getGridView()->getArrayGridItems()->objectAtIndex(3));
    EXPECT_TRUE(qvtest::near(colourAt(insideCorner(fourth->getIcon())), {0xe0, 0x70, 0x10}, 8))
        << "the fourth card holds the quality-5 icon";
    // Clears the shop and the result, so nothing of them is drawn over or behind the wheel.
    UIManager::shareManager()->removeAllUiByMain();

    // The same schedule as kWheel in LuckyWheelTest.cpp, repeated because that constant is local
    // to its own file.
    hub->setLotterytData("1/12/2026-31/12/2026;1,0,1,0,5000;1,0,101,0,3;2,1,2,0,50;1,0,3101,0,1;3,1,204,0,5;"
                         "1,0,1,0,10000;2,0,301,0,1;3,1,3305,0,1;1,0,101,0,5;2,0,2,0,100;3,1,203,0,5;3,1,2,0,500");
    UIManager::shareManager()->showUIById(LotteryLayer::kUiId, nullptr);
    auto* wheel = screen<LotteryLayer>(LotteryLayer::kUiId);
    ASSERT_NE(nullptr, wheel);
    frames(15);
    shoot("lucky_wheel", shot);
    engine::Node* coins = wheel->getMainLayout()->getChildByName("k01");
    // Counts matching pixels over a 44 by 50 area instead of testing one point, so the check
    // doesn't depend on where exactly the icon lies in the cell. More than 60 of the 2200 points
    // must be gold.
    int gold = 0;
    for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 44; ++x) {
            gold += qvtest::near(colourAt(coins->convertToWorldSpace(engine::Point(x, y))), {0xe0, 0xb0, 0x20}, 8) ? 1 : 0;
        }
    }
    EXPECT_GT(gold, 60) << "the first cell's coin icon";
}
