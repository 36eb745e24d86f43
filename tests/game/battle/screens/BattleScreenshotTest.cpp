// The battle HUD, the pause, win and fail screens drawn from the sample package: PNGs of them for a person to
// look at (screenshots/ of the test's working directory), and the named controls found where
// their pictures are drawn.
#include "engine/core/Director.h"
#include "engine/ext/ControlButton.h"
#include "engine/ext/Scale9Sprite.h"
#include "engine/render/Renderer.h"
#include "game/battle/FightControlLayer.h"
#include "game/battle/VZControlButton.h"
#include "game/battle/screens/VZFailedView.h"
#include "game/battle/screens/VZGamePauseView.h"
#include "game/battle/screens/VZWinView.h"
#include "engine/widgets/Button.h"
#include "game/battle/VZSkillControlButton.h"
#include "game/ui/screens/UIObject.h"
#include "tests/game/battle/MissionRun.h"
#include "tests/support/PixelScene.h"

#include <filesystem>

namespace {

using battletest::MissionRun;
using qvtest::near;

class BattleScreenshot : public MissionRun {
protected:
    void SetUp() override
    {
        MissionRun::SetUp();
        ASSERT_TRUE(enter(1, "101", {"1002", "1003"}));
        ASSERT_TRUE(qvtest::stepUntilAnswered(m_engine, [] { return !ui()->hasUIObject(2); }));
        engine::Director::getInstance()->setRenderTarget(&m_renderer);
    }

    void TearDown() override { engine::Director::getInstance()->setRenderTarget(nullptr); }

    void shoot(const std::string& name)
    {
        m_engine.step();
        std::filesystem::create_directories("screenshots");
        ASSERT_TRUE(m_renderer.saveToPNG("screenshots/" + name + ".png"));
    }

    // The drawn colour near the node's bottom left (or top left) corner, clear of the caption or
    // sign in its middle.
    qvtest::Rgb leftEdgeOf(const engine::Node* node, bool top = false) const
    {
        const engine::Point at =
            node->convertToWorldSpace(engine::Point(5, top ? node->getContentSize().height - 5 : 5));
        const engine::Image& image = m_renderer.canvas().image();
        const uint8_t* p = image.pixel(static_cast<int>(at.x), image.getHeight() - 1 - static_cast<int>(at.y));
        return qvtest::Rgb{p[0], p[1], p[2]};
    }

    engine::Renderer m_renderer{960, 640};
};

TEST_F(BattleScreenshot, TheHudShowsItsButtons)
{
    shoot("battle-hud");
    FightControlLayer* hud = screenOf<FightControlLayer>(ui()->getUIObject(0));
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(near(leftEdgeOf(hud->getBtnAttack()), {0xc0, 0x40, 0x30}, 12));
    EXPECT_TRUE(near(leftEdgeOf(hud->getBtnLeft()), {0x30, 0x80, 0xc0}, 12));
    EXPECT_TRUE(near(leftEdgeOf(hud->getBtnRight()), {0x30, 0x80, 0xc0}, 12));
    EXPECT_TRUE(near(leftEdgeOf(hud->getBtnJump()), {0x30, 0xa0, 0x60}, 12));
    EXPECT_TRUE(near(leftEdgeOf(hud->getBtnPause()), {0x80, 0x80, 0x80}, 12));
    EXPECT_TRUE(near(leftEdgeOf(hud->getBtnSwitch()), {0x40, 0x70, 0xa0}, 12));
}

TEST_F(BattleScreenshot, TheGoArrowIsDrawnBetweenFights)
{
    battle()->setISFighting(false);
    m_engine.step();
    shoot("battle-go-arrow");
    FightControlLayer* hud = screenOf<FightControlLayer>(ui()->getUIObject(0));
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->getGoArrow(), nullptr);
    // Its chevrons, in one of their two colours, fill a good part of its body.
    const engine::Rect body = hud->getGoArrow()->getFirstFrameBody();
    const engine::Point from = hud->getGoArrow()->convertToWorldSpace(engine::Point(body.getMinX(), -body.size.height / 2));
    const engine::Point to = hud->getGoArrow()->convertToWorldSpace(engine::Point(body.getMaxX(), body.size.height / 2));
    const engine::Image& image = m_renderer.canvas().image();
    int lit = 0;
    for (int y = static_cast<int>(from.y); y < static_cast<int>(to.y); ++y) {
        for (int x = static_cast<int>(from.x); x < static_cast<int>(to.x); ++x) {
            const uint8_t* p = image.pixel(x, image.getHeight() - 1 - y);
            const qvtest::Rgb c{p[0], p[1], p[2]};
            lit += near(c, {0xf0, 0xc0, 0x20}, 12) || near(c, {0xf0, 0xa0, 0x10}, 12) ? 1 : 0;
        }
    }
    EXPECT_GT(lit, body.size.width * body.size.height / 10);
}

TEST_F(BattleScreenshot, ThePauseScreenShowsItsPanelAndButtons)
{
    ui()->showUIById(VZGamePauseView::kUiId, nullptr);
    shoot("battle-pause");
    VZGamePauseView* pause = screenOf<VZGamePauseView>(ui()->getUIObject(VZGamePauseView::kUiId));
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(near(leftEdgeOf(pause->getBtnGoOn()), {0xc0, 0x70, 0x30}, 12));
    EXPECT_TRUE(near(leftEdgeOf(pause->getBtnQuit()), {0x30, 0x70, 0xc0}, 12));
}

TEST_F(BattleScreenshot, TheWinScreenShowsItsRewardAndButtons)
{
    battle()->onDelayMissionWin(0);
    m_engine.step(30);
    shoot("battle-win");
    // The achievement banner of the win lies over the buttons' lower half.
    VZWinView* win = screenOf<VZWinView>(ui()->getUIObject(VZWinView::kUiId));
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(near(leftEdgeOf(win->getContBtnQuit(), true), {0x30, 0x70, 0xc0}, 12));
    EXPECT_TRUE(near(leftEdgeOf(win->getContBtnAgain(), true), {0x30, 0x70, 0xc0}, 12));
    EXPECT_TRUE(near(leftEdgeOf(win->getContBtnNextMission(), true), {0xc0, 0x70, 0x30}, 12));
}

// A world boss's win: the result panel on the left, the share panel with its button on the right.
TEST_F(BattleScreenshot, TheWorldBossWinShowsTheSharePanelBesideTheResult)
{
    battle()->onDelayMissionWin(0);
    VZWinView* win = screenOf<VZWinView>(ui()->getUIObject(VZWinView::kUiId));
    ASSERT_NE(win, nullptr);
    win->setBossLevel(3);
    m_engine.step(30);
    shoot("battle-win-boss");
    EXPECT_TRUE(near(leftEdgeOf(win->getContBtnQuit(), true), {0x30, 0x70, 0xc0}, 12));
    EXPECT_TRUE(near(leftEdgeOf(win->getShareButton()), {0x30, 0xa0, 0x50}, 12)) << "below the achievement banner";
    EXPECT_TRUE(near(leftEdgeOf(win->getSharePanel(), true), {0x3a, 0x44, 0x58}, 12));
}

// A lost story mission also offers a gift pack over the fail screen; the shot leaves it out.
TEST_F(BattleScreenshot, TheFailScreenShowsItsButtons)
{
    battle()->onDelayMissionFailed(0);
    ui()->removeUIByID(210);
    m_engine.step(30);
    shoot("battle-fail");
    VZFailedView* failed = screenOf<VZFailedView>(ui()->getUIObject(VZFailedView::kUiId));
    ASSERT_NE(failed, nullptr);
    EXPECT_TRUE(near(leftEdgeOf(failed->getBtnQuit(), true), {0x30, 0x70, 0xc0}, 12));
    EXPECT_TRUE(near(leftEdgeOf(failed->getBtnRelife(), true), {0xc0, 0x70, 0x30}, 12));
}

} // namespace
