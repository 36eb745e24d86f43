/*
 * Opens the co-op panels, taps their buttons and calls the link callbacks directly, then checks
 * which panels are still registered, the link flag, the toasts and the layout. Ids 100, 101 and
 * 102 are the room, host-waiting and hero-choice panels. A test gets its panel from open(), and
 * press() turns a button into a screen tap.
 */
#include "engine/ext/ControlButton.h"
#include "engine/ext/Scale9Sprite.h"
#include "game/battle/coop/VZBluethHostWaitView.h"
#include "game/battle/coop/VZBluethRoomView.h"
#include "game/battle/coop/VZBluethWaitSelectHeroView.h"
#include "game/host/InterfaceManager.h"
#include "tests/game/battle/coop/CoopFixture.h"

namespace {

using cooptest::CoopTest;

// The three co-op panels open through the registry; a press is a tap in the middle of a button.
class RoomScreensTest : public CoopTest {
protected:
    void SetUp() override
    {
        CoopTest::SetUp();
        // The flag starts out false, so a true after connectCallback(true) comes from that
        // callback.
        link()->setConnectBluetooth(false);
    }

    template <typename View>
    View* open()
    {
        View* view = screenOf<View>(ui()->showUIById(View::kUiId, nullptr));
        m_engine.step(2);
        return view;
    }

    void press(engine::Node* node)
    {
        const engine::Size size = node->getContentSize();
        // The middle is taken in the node's own space and then converted: a 140 by 60 node gives
        // (70, 30). The tap carries only a screen position, so a panel lying above can take it.
        const engine::Point at = node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
        tap(at.x, at.y);
        m_engine.step();
    }
};

TEST_F(RoomScreensTest, CreatingARoomOpensTheHostWaitingPanelAndAConnectionClosesIt)
{
    VZBluethRoomView* room = open<VZBluethRoomView>();
    ASSERT_NE(nullptr, room);
    press(room->getBtnCreate());
    EXPECT_FALSE(ui()->hasUIObject(100));
    ASSERT_TRUE(ui()->hasUIObject(101));
    m_engine.step(2);

    InterfaceManager::connectCallback(true);
    EXPECT_FALSE(ui()->hasUIObject(101));
    EXPECT_TRUE(link()->getConnectBluetooth());
    // Comparing the whole list also fails on an extra toast, such as one from creating the room.
    EXPECT_EQ(std::vector<std::string>{herotest::tr("蓝牙连接成功，等待主机选择关卡！")}, toasts());
}

TEST_F(RoomScreensTest, AConnectionWhileTheRoomPanelIsOpenClosesIt)
{
    VZBluethRoomView* room = open<VZBluethRoomView>();
    press(room->getBtnJoin());
    EXPECT_TRUE(ui()->hasUIObject(100));
    InterfaceManager::connectCallback(true);
    EXPECT_FALSE(ui()->hasUIObject(100));
}

TEST_F(RoomScreensTest, ClosingTheHostWaitingPanelDropsTheLinkAndTheHeroChoicePanelDoesNot)
{
    // This panel goes first because the drop count runs on through the test: 0 here makes the
    // later 1 the host panel's alone.
    press(open<VZBluethWaitSelectHeroView>()->getBtnClose());
    EXPECT_FALSE(ui()->hasUIObject(102));
    EXPECT_EQ(0, m_drops);

    press(open<VZBluethHostWaitView>()->getBtnClose());
    EXPECT_FALSE(ui()->hasUIObject(101));
    EXPECT_EQ(1, m_drops);
}

TEST_F(RoomScreensTest, TheOpenPanelTakesEveryTouchBeforeTheScreensBelow)
{
    VZBluethWaitSelectHeroView* below = open<VZBluethWaitSelectHeroView>();
    open<VZBluethRoomView>();
    press(below->getBtnClose());
    // Both ids must remain: the tap neither reaches the covered close button nor closes the room
    // panel above it.
    EXPECT_TRUE(ui()->hasUIObject(102));
    EXPECT_TRUE(ui()->hasUIObject(100));
}

TEST_F(RoomScreensTest, TheRoomPanelIsLaidOutAsDesigned)
{
    VZBluethRoomView* room = open<VZBluethRoomView>();
    EXPECT_EQ(engine::Size(400, 300), room->getContentSize());
    EXPECT_EQ(engine::Size(400, 40), room->getTabBg()->getContentSize());
    // 130 is half the panel's height less half the bar's, 150 - 20.
    EXPECT_EQ(engine::Point(0, 130), room->getTabBg()->getPosition());
    EXPECT_EQ(engine::Point(180, 130), room->getBtnClose()->getPosition());
    EXPECT_EQ(9, room->getBtnClose()->getZOrder());
    EXPECT_EQ(engine::Size(140, 60), room->getBtnCreate()->getPreferredSize());
    EXPECT_EQ(4, room->getBtnJoin()->getZOrder());
}

TEST_F(RoomScreensTest, ALinkGoingDownClosesTheScreensAboveTheCity)
{
    open<VZBluethWaitSelectHeroView>();
    InterfaceManager::disConnect();
    EXPECT_FALSE(ui()->hasUIObject(102));
    EXPECT_FALSE(link()->getConnectBluetooth());
    EXPECT_EQ(std::vector<std::string>{herotest::tr("蓝牙连接已断开！")}, toasts());
}

} // namespace
