/*
 * Checks what happens after a won battle: the reward, the drop cells, the share panel, the next
 * mission and both sides of a co-op game. Some tests settle the battle with onDelayMissionWin(0),
 * which opens the win screen by itself, while others open the view directly and feed its presenter
 * by hand. Results are read from saved currencies, stored counters, the scene status and the
 * view's nodes. Those values outlive a single screen, so tests take a reading beforehand and
 * compare the difference.
 */
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/core/Director.h"
#include "engine/ext/ControlButton.h"
#include "engine/ext/Scale9Sprite.h"
#include "engine/widgets/TouchGroup.h"
#include "engine/scene/LabelTTF.h"
#include "engine/storage/UserDefault.h"
#include "engine/widgets/Label.h"
#include "game/battle/coop/BluetoothHelper.h"
#include "game/battle/screens/VZItemDataView.h"
#include "game/common/HostHooks.h"
#include "game/battle/screens/VZWinPresenter.h"
#include "game/battle/screens/VZWinView.h"
#include "game/data/hub/BackPackItemData.h"
#include "game/data/missions/VZMissionChapterItemData.h"
#include "game/data/missions/VZMissionChaptersData.h"
#include "game/data/missions/VZMissionRewardData.h"
#include "game/ui/screens/UIObject.h"
#include "game/ui/views/VZGridView.h"
#include "tests/game/battle/MissionRun.h"

#include <algorithm>

namespace {

using battletest::MissionRun;

class WinScreen : public MissionRun {
protected:
    static VZWinView* win() { return screenOf<VZWinView>(ui()->getUIObject(VZWinView::kUiId)); }
    static long long currency(int id) { return static_cast<long long>(save()->getVirNumber(id)); }

    // Builds the chapter list on each call. The index must be below the list's count, so the last
    // chapter is reached with count - 1.
    static VZMissionChapterItemData* chapter(unsigned int index)
    {
        return static_cast<VZMissionChapterItemData*>(VZMissionChaptersData::create(-1)->getArrayChapters()->objectAtIndex(index));
    }

    // Runs nextMission() from a given position and returns the chapter and mission it ends on. The
    // position lives in shared game data, so every call sets both parts first and does not depend
    // on the call before it.
    static std::pair<std::string, std::string> next(const std::string& chapterId, const std::string& missionId)
    {
        data()->setCurrentChapter(chapterId, -1);
        data()->setCurrentMission(missionId, -1);
        VZWinPresenter::nextMission();
        return {data()->getCurrentChapter(-1), data()->getCurrentMission(-1)};
    }
};

// The reward of the first pass and of a replay: diamonds only the first time.
TEST_F(WinScreen, GrantsTheRewardAndTheDiamondsOnlyOnAFirstPass)
{
    ASSERT_TRUE(enter(1, "101", {"1002", "1003"}));
    VZMissionRewardData* reward = VZMissionRewardData::create();
    reward->initWitID("101");
    // With a diamond reward of zero the first pass and the replay would give the same balance, and
    // the test could not tell them apart.
    ASSERT_GT(reward->getDiamond(), 0);
    for (const int firstPass : {1, 0}) {
        // Balances are read again in each round, because the first round has already paid out.
        // They are read before the screen opens, so a reward granted twice, once on opening and
        // once by initData(), would show up.
        const long long coins = currency(1);
        const long long diamonds = currency(2);
        auto* view = screenOf<VZWinView>(ui()->showUIById(VZWinView::kUiId, nullptr));
        ASSERT_NE(view, nullptr);
        // The flag has to be set before initData(), which grants the reward and decides by the
        // flag whether the diamonds are paid and shown.
        view->getPresenter()->setFirstPass(firstPass);
        view->getPresenter()->initData();
        EXPECT_EQ(view->getLabCopper()->getStringValue(), "+" + std::to_string(reward->getCopper()));
        EXPECT_EQ(view->getLabExp()->getStringValue(), "+" + std::to_string(reward->getExp()));
        EXPECT_EQ(currency(1), coins + reward->getCopper());
        EXPECT_EQ(currency(2), diamonds + (firstPass ? reward->getDiamond() : 0));
        EXPECT_EQ(view->getSprDiamond()->isVisible(), firstPass == 1);
        EXPECT_EQ(view->getLabDiamond()->isVisible(), firstPass == 1);
        // Closing the screen makes the replay round start with a new view and not with the labels
        // of the first pass.
        ui()->removeUIByID(VZWinView::kUiId);
    }
}

TEST_F(WinScreen, AWonStoryOpensItAndCountsTheWin)
{
    ASSERT_TRUE(enter(1, "101", {"1002", "1003"}));
    battle()->onDelayMissionWin(0);
    ASSERT_NE(win(), nullptr);
    // The result manager's flag is turned into 1 or 0 here to match the number that the presenter
    // keeps.
    EXPECT_EQ(win()->getPresenter()->getFirstPass(), VZResultManager::shareManager()->getFirstPass() ? 1 : 0)
        << "the settlement hands its first-pass flag over";
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("battle_count_asdfasdf", 0), 1);
}

// After a world boss the share panel stands beside the result panel, inside the window; other wins
// have none.
TEST_F(WinScreen, AWorldBossWinAddsTheSharePanelBesideTheResult)
{
    ASSERT_TRUE(enter(1, "101", {"1002", "1003"}));
    // Positions on this screen are measured from the middle of the window. In a window 960 wide,
    // the panels would have to stay between -480 and 480.
    const float halfWidth = engine::Director::getInstance()->getWinSize().width / 2;
    // Level 0 stands for a win without a world boss and must leave both share nodes null. Level 2
    // builds them.
    for (const int level : {0, 2}) {
        auto* view = screenOf<VZWinView>(ui()->showUIById(VZWinView::kUiId, nullptr));
        ASSERT_NE(view, nullptr);
        view->setBossLevel(level);
        if (level == 0) {
            EXPECT_EQ(view->getSharePanel(), nullptr);
            EXPECT_EQ(view->getShareButton(), nullptr);
            ui()->removeUIByID(VZWinView::kUiId);
            continue;
        }
        ASSERT_NE(view->getSharePanel(), nullptr);
        const std::string title = view->getShareTitle()->getString();
        // The title comes from a text with a %d and an arrow. The level must replace the first and
        // a line break the second, and neither marker may be left over.
        EXPECT_NE(title.find('2'), std::string::npos) << title;
        EXPECT_NE(title.find('\n'), std::string::npos) << "the marker breaks the line: " << title;
        EXPECT_EQ(title.find("%d"), std::string::npos) << title;
        EXPECT_EQ(title.find("↓"), std::string::npos) << title;
        // The tag carries the boss level.
        EXPECT_EQ(view->getShareButton()->getTag(), 2);
        const engine::Node* result = view->getUiLayer();
        const float resultLeft = result->getPositionX();
        // The result layer is placed by its left edge, so its right edge is the position plus the
        // full width. The share panel is placed by its centre, so half its width is counted to
        // each side.
        const float resultRight = resultLeft + view->getContentSize().width;
        const engine::Node* panel = view->getSharePanel();
        const float panelLeft = panel->getPositionX() - panel->getContentSize().width / 2;
        const float panelRight = panel->getPositionX() + panel->getContentSize().width / 2;
        EXPECT_LE(resultRight, panelLeft) << "side by side";
        EXPECT_GE(resultLeft, -halfWidth);
        EXPECT_LE(panelRight, halfWidth);
        ui()->removeUIByID(VZWinView::kUiId);
    }
}

TEST_F(WinScreen, ReplayAndNextCollectTheDropsAndPlayAgain)
{
    ASSERT_TRUE(enter(1, "101", {"1002", "1003"}));
    battle()->onDelayMissionWin(0);
    ASSERT_NE(win(), nullptr);
    // The chapter is set by hand so that the step from mission 101 starts in the first chapter and
    // leads to 102.
    data()->setCurrentChapter(chapter(0)->getID(), -1);
    win()->getPresenter()->onConNextMission(nullptr, engine::ControlEventTouchUpInside);
    EXPECT_EQ(data()->getCurrentMission(-1), "102");
    EXPECT_EQ(root()->getCurrentStatus(), kGameSceneStatusMission);
    EXPECT_EQ(battle()->getDicDropItems()->count(), 0u) << "the drops were collected";
}

TEST_F(WinScreen, QuitLeavesForTheCityAndCountsTheFight)
{
    ASSERT_TRUE(enter(1, "101", {"1002", "1003"}));
    battle()->onDelayMissionWin(0);
    ASSERT_NE(win(), nullptr);
    // Read after the win and just before quitting, so the increase of one belongs to the quit
    // alone.
    const int fights = data()->getFightingNumber();
    win()->getPresenter()->onConQuit(nullptr, engine::ControlEventTouchUpInside);
    EXPECT_EQ(root()->getCurrentStatus(), kGameSceneStatusCity);
    EXPECT_EQ(data()->getFightingNumber(), fights + 1);
}

TEST_F(WinScreen, TheNextMissionFollowsTheChapters)
{
    ASSERT_TRUE(enter(1, "101", {"1002", "1003"}));
    const std::vector<std::string> first = chapter(0)->getMissions();
    // The first case needs a second mission in the same chapter to step to.
    ASSERT_GE(first.size(), 2u);
    EXPECT_EQ(next(chapter(0)->getID(), first[0]), std::make_pair(chapter(0)->getID(), first[1]));
    // An unknown chapter or an unknown mission falls back to the very first mission instead of
    // leaving the position invalid.
    EXPECT_EQ(next("no such chapter", "101"), std::make_pair(chapter(0)->getID(), first[0]));
    EXPECT_EQ(next(chapter(0)->getID(), "no such mission"), std::make_pair(chapter(0)->getID(), first[0]));
    const unsigned int count = VZMissionChaptersData::create(-1)->getArrayChapters()->count();
    VZMissionChapterItemData* last = chapter(count - 1);
    const std::string lastMission = last->getMissions().back();
    EXPECT_EQ(next(last->getID(), lastMission), std::make_pair(last->getID(), lastMission))
        << "after the last mission nothing changes";
    // Crossing from the last mission of one chapter to the first of the next can be checked only
    // when the data has a second chapter.
    if (count > 1) {
        EXPECT_EQ(next(chapter(0)->getID(), first.back()), std::make_pair(chapter(1)->getID(), chapter(1)->getMissions()[0]));
    }
}

} // namespace

namespace {

// Makes one drop entry. The tests store it in the battle's dictionary under its own item id.
BackPackItemData* dropOf(int itemId, int count)
{
    BackPackItemData* drop = BackPackItemData::create();
    drop->setItemID(itemId);
    drop->setItemNum(count);
    return drop;
}

// Lists the visible cells as pairs of item id and shown count. The cell at an index belongs to the
// presenter's item at the same index, and hidden cells are passed over. A missing node list gives
// an empty result.
std::vector<std::pair<int, std::string>> shownCells(VZWinView* view)
{
    std::vector<std::pair<int, std::string>> cells;
    engine::Array* nodes = view->getPresenter()->getGridView()->getArrayGridItems();
    for (unsigned int i = 0; nodes && i < nodes->count(); ++i) {
        auto* cell = static_cast<VZItemDataView*>(nodes->objectAtIndex(i));
        if (cell->isVisible()) {
            auto* drop = static_cast<BackPackItemData*>(view->getPresenter()->getArrayItems()->objectAtIndex(i));
            cells.emplace_back(drop->getItemID(), cell->getLabNum()->getString());
        }
    }
    // Sorting by item id frees the comparison from the order in which the dictionary hands out its
    // drops.
    std::sort(cells.begin(), cells.end());
    return cells;
}

// The battle's drops fill one row of cells with their counts, centred in the drop window.
TEST_F(WinScreen, TheDropsFillOneRowOfCells)
{
    ASSERT_TRUE(enter(1, "101", {"1002", "1003"}));
    // Drops already present from the mission are cleared, so exactly the two entries below can
    // appear.
    battle()->getDicDropItems()->removeAllObjects();
    battle()->getDicDropItems()->setObject(dropOf(30001, 3), 30001);
    battle()->getDicDropItems()->setObject(dropOf(99999999, 7), 99999999);
    battle()->onDelayMissionWin(0);
    ASSERT_NE(win(), nullptr);
    const auto expected = std::vector<std::pair<int, std::string>>{{30001, "3"}, {99999999, "7"}};
    EXPECT_EQ(shownCells(win()), expected) << "an unknown item keeps its placeholder icon but shows";
    VZGridView* grid = win()->getPresenter()->getGridView();
    EXPECT_EQ(grid->getContentSize().width, 160);
    const engine::Size window = win()->getSclSize();
    // The grid must be lower than the window for the centring to leave a margin. A window 300 high
    // with a grid of 80 would put the grid at y = 110.
    ASSERT_GT(window.height, grid->getContentSize().height);
    EXPECT_EQ(grid->getPositionY(), (window.height - grid->getContentSize().height) / 2);
}

// The co-op client shows the host's list, grants no diamonds and offers no buttons.
TEST_F(WinScreen, TheCoopClientShowsTheHostsDropsWithoutButtons)
{
    ASSERT_TRUE(enter(1, "101", {"1002", "1003"}));
    const long long diamonds = currency(2);
    auto* view = screenOf<VZWinView>(ui()->showUIById(VZWinView::kUiId, nullptr));
    ASSERT_NE(view, nullptr);
    engine::Array* drops = engine::Array::create();
    drops->addObject(dropOf(30001, 2));
    // The client takes its list through this call and not from its own battle, whose drops are
    // left untouched here. The diamond balance was read before the screen opened, so a grant at
    // either step would be noticed.
    view->getPresenter()->initBluetoothData(drops);
    EXPECT_EQ(shownCells(view), (std::vector<std::pair<int, std::string>>{{30001, "2"}}));
    EXPECT_FALSE(view->getContBtnQuit()->isVisible());
    EXPECT_FALSE(view->getContBtnAgain()->isVisible());
    EXPECT_FALSE(view->getContBtnNextMission()->isVisible());
    EXPECT_FALSE(view->getSprDiamond()->isVisible());
    EXPECT_EQ(currency(2), diamonds);
}

// A co-op host sends the drops to the client, and a replay starts the mission on both devices.
TEST_F(WinScreen, TheCoopHostSendsTheDropsAndReplaysOnBothDevices)
{
    ASSERT_TRUE(enter(1, "101", {"1002", "1003"}));
    std::vector<std::string> sent;
    // The hooks stand in for the device link: this side reports itself as the host, and whatever
    // it writes is collected in the list. They and the connected flag must be set before the win,
    // because the drops go out during the settlement.
    HostHooks::shared().isConnectHost = [] { return true; };
    HostHooks::shared().writeDataToConnect = [&sent](const std::string& text) { sent.push_back(text); };
    BluetoothHelper::share()->setConnectBluetooth(true);
    battle()->getDicDropItems()->removeAllObjects();
    battle()->getDicDropItems()->setObject(dropOf(30001, 3), 30001);
    battle()->onDelayMissionWin(0);
    ASSERT_NE(win(), nullptr);
    // True if any collected message contains the fragment, so the checks do not depend on how many
    // messages are sent or in what order.
    const auto has = [&sent](const std::string& part) {
        return std::any_of(sent.begin(), sent.end(), [&part](const std::string& text) { return text.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(has(R"("UID":"30001")") && has(R"("UNUM":"3")") && has(R"("GD":"1")"));
    win()->getPresenter()->onContAgain(nullptr, engine::ControlEventTouchUpInside);
    EXPECT_TRUE(has(R"("ENTERG":"1")")) << "the client is called into the replay";
    // Asking for a replay sends the call but does not start the mission here yet.
    EXPECT_NE(root()->getCurrentStatus(), kGameSceneStatusMission) << "the host waits for the client";
    // The helper is shared, so the flag is cleared to keep later tests from running as co-op
    // games.
    BluetoothHelper::share()->setConnectBluetooth(false);
}

} // namespace
