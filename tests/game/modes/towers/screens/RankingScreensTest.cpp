/*
 * Opens the tower and season leaderboards through the screen manager, feeds them answers as the
 * host would deliver them, and checks the cells, tabs, flags and countdown. An answer is JSON text
 * for the player's own row and for the list, and it passes through InterfaceManager to the open
 * screen, which takes it only if board and list class match what it shows. A screen must therefore
 * be open, and on the right tab, before its answer is sent. The countdown cases work on the server
 * time kept in the data hub and need a manager tick before the label is read.
 */
#include "engine/armature/Armature.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ext/ControlButton.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/app/HookConnections.h"
#include "game/common/VZLanguage.h"
#include "game/data/hub/DataManager.h"
#include "game/host/InterfaceManager.h"
#include "game/modes/towers/records/SeasonData.h"
#include "game/modes/towers/screens/SeasonRankingLayer.h"
#include "game/modes/towers/screens/TowerRankingLayer.h"
#include "game/ui/screens/RuleLayer.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"
#include "game/ui/views/VZGridView.h"
#include "game/ui/views/VZTableView.h"
#include "tests/game/modes/towers/screens/TowerRun.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/SampleGame.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The board id an answer must carry to reach the tower screen; the spelling is part of the id.
const char* const kTowerBoard = "RVQ_SCROE_new";

// Builds one JSON object by hand, with the rank as a number and the score as a quoted string. Name
// and location go in unescaped, so they must hold no double quote or backslash.
std::string row(int rank, const std::string& name, long long score, const std::string& location = "")
{
    return "{\"NumId\":" + std::to_string(rank) + ",\"Name\":\"" + name + "\",\"Score\":\"" + std::to_string(score) +
           "\",\"Location\":\"" + location + "\"}";
}

// Commas go only between rows, so no rows give "[]", an array that parses but is empty.
std::string list(const std::vector<std::string>& rows)
{
    std::string text = "[";
    for (size_t i = 0; i < rows.size(); ++i) {
        text += (i ? "," : "") + rows[i];
    }
    return text + "]";
}

// The package's hub and save on a headless scene with the screen registry, the towers' screens
// bound as the library binds them.
class RankingScreens : public towertest::TowerScreenFixture {
protected:
    RankingScreens()
        : TowerScreenFixture(1)
    {
    }

    void SetUp() override
    {
        TowerScreenFixture::SetUp();
        // Connected after the base set-up and before any screen opens. The login state is then
        // fixed to logged out, which the check of the login button on the friends list depends on.
        HookConnections::connectHost();
        InterfaceManager::setFacebookStatus(false);
    }

    // Returns the screen the manager now holds under the id, so the tests check for null before
    // they use it.
    template <typename Screen>
    static Screen* open(int uiId)
    {
        UIManager::shareManager()->showUIById(uiId, nullptr);
        return screenOf<Screen>(UIManager::shareManager()->getUIObject(uiId));
    }

    static engine::Array* cells(TowerRankingLayer* screen)
    {
        return screen->getTable()->getGridView()->getArrayGridItems();
    }
    // An index past the end gives null instead of reading beyond the array. The content sits one
    // level down, in the grid item's child named "cell".
    static engine::Node* cell(TowerRankingLayer* screen, unsigned int index)
    {
        engine::Array* all = cells(screen);
        return index < all->count() ? static_cast<engine::Node*>(all->objectAtIndex(index))->getChildByName("cell")
                                    : nullptr;
    }
    static std::string text(engine::Node* cell, const char* name)
    {
        auto* found = cell ? dynamic_cast<engine::LabelTTF*>(cell->getChildByName(name)) : nullptr;
        return found ? found->getString() : "<none>";
    }
    // Sends the event through the button, so whatever is registered on it runs. The help and close
    // tests call the screen's handlers directly instead.
    static void press(engine::ControlButton* button)
    {
        button->sendActionsForControlEvents(engine::ControlEventTouchUpInside);
    }

};

TEST_F(RankingScreens, FriendsListEndsWithTheInviteRowAndOtherListsDropZeroScores)
{
    TowerRankingLayer* screen = open<TowerRankingLayer>(TowerRankingLayer::kUiId);
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(TowerRankingLayer::kFriends, screen->getListClass()) << "the tower draws the friends list on entering";
    ASSERT_NE(nullptr, screen->getLoading());
    EXPECT_TRUE(screen->getLoading()->isVisible()) << "waiting for the host";
    EXPECT_TRUE(screen->getLoginButton()->isVisible()) << "friends list without a social login";
    EXPECT_EQ(280, screen->getTable()->getViewSize().height);

    // One of the four rows has score 0. Friends keep it and add the invite row, 4 + 1 = 5 cells;
    // the world list drops it, 4 - 1 = 3 cells.
    const std::vector<std::string> four = {row(1, "a", 10), row(2, "b", 0), row(3, "c", 30), row(4, "d", 40)};
    InterfaceManager::getRankingDataSucc(kTowerBoard, 2, TowerRankingLayer::kFriends, row(3, "c", 30), list(four));
    ASSERT_EQ(5u, cells(screen)->count());
    EXPECT_NE(nullptr, cell(screen, 4)->getChildByName("invite"));
    EXPECT_NE(nullptr, cell(screen, 3)->getChildByName("badge")) << "the friends list carries the badges";
    EXPECT_FALSE(screen->getLoading()->isVisible());
    EXPECT_EQ(3, screen->getMyRank());

    // Changing the tab comes before the world answer, since an answer for a list that is not shown
    // is ignored.
    press(screen->getTab(TowerRankingLayer::kWorld));
    EXPECT_FALSE(screen->getTab(TowerRankingLayer::kWorld)->isEnabled()) << "the selected look";
    EXPECT_TRUE(screen->getTab(TowerRankingLayer::kFriends)->isEnabled());
    EXPECT_FALSE(screen->getLoginButton()->isVisible());
    // Without the login button the table gains its room: 340 instead of 280.
    EXPECT_EQ(340, screen->getTable()->getViewSize().height);
    InterfaceManager::getRankingDataSucc(kTowerBoard, 2, TowerRankingLayer::kWorld, row(3, "c", 30), list(four));
    ASSERT_EQ(3u, cells(screen)->count());
    // With the zero row gone, the third row sent moves up to index 1, which shows that no gap is
    // left in the grid.
    EXPECT_EQ("c", text(cell(screen, 1), "name")) << "the row of score 0 is gone";
    EXPECT_EQ(nullptr, cell(screen, 2)->getChildByName("badge"));
}

TEST_F(RankingScreens, AnswersOfAnotherListOrUnparsableRowsChangeNothing)
{
    TowerRankingLayer* screen = open<TowerRankingLayer>(TowerRankingLayer::kUiId);
    ASSERT_NE(nullptr, screen);
    const struct {
        const char* what;
        int listClass;
        std::string own;
        std::string rows;
    } cases[] = {
        {"the country list while friends are shown", TowerRankingLayer::kCountry, row(1, "a", 5),
         list({row(1, "a", 5)})},
        {"an own row that is no object", TowerRankingLayer::kFriends, "[1]", list({row(1, "a", 5)})},
        {"a list that is no array", TowerRankingLayer::kFriends, row(1, "a", 5), "{\"a\":1}"},
        {"an own row without rank", TowerRankingLayer::kFriends, "{\"Name\":\"a\"}", list({row(1, "a", 5)})},
    };
    // All cases share one screen. That works because a refused answer leaves it as it was, still
    // waiting and without rows, so each case begins in the same state.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        InterfaceManager::getRankingDataSucc(kTowerBoard, 2, c.listClass, c.own, c.rows);
        EXPECT_EQ(nullptr, screen->getRows());
        EXPECT_EQ(0u, cells(screen)->count());
        EXPECT_TRUE(screen->getLoading()->isVisible());
    }
}

TEST_F(RankingScreens, RowsShowRankNameFloorAndScore)
{
    TowerRankingLayer* screen = open<TowerRankingLayer>(TowerRankingLayer::kUiId);
    ASSERT_NE(nullptr, screen);
    // A score carries the floor above its lowest 22 bits, 4194304 being 2 to the power of 22. This
    // one is floor 100 with the largest possible remainder, 4194303, where an error of one would
    // spill into the floor.
    const long long packed = 100LL * 4194304 + 4194303;
    InterfaceManager::getRankingDataSucc(
        kTowerBoard, 2, TowerRankingLayer::kFriends, row(7, "me", 5),
        list({row(1, "abcdefghijklm", packed), row(7, "me", 3 * 4194304 + 12)}));
    engine::Node* first = cell(screen, 0);
    ASSERT_NE(nullptr, first);
    // Thirteen letters are cut to twelve plus three dots.
    EXPECT_EQ("abcdefghijkl...", text(first, "name"));
    EXPECT_EQ("100", text(first, "floor"));
    EXPECT_EQ("4194303", text(first, "score"));
    EXPECT_NE(nullptr, dynamic_cast<engine::Sprite*>(first->getChildByName("rank"))) << "ranks 1 to 3 are pictures";
    // The cell is drawn from the list row and not from the separate own row: that one has score 5,
    // while the list row 3 * 4194304 + 12 gives floor 3 and score 12.
    engine::Node* own = cell(screen, 1);
    EXPECT_EQ("7", text(own, "rank"));
    EXPECT_EQ("3", text(own, "floor"));
    EXPECT_EQ("12", text(own, "score"));
}

TEST_F(RankingScreens, FlagsComeFromTheCountryTableWithTheUnknownFlagAsFallback)
{
    // The lookup needs the hub but no open board, as flagImageOf is static.
    ASSERT_NE(nullptr, DataManager::shareDataManager());
    const struct {
        std::string location;
        const char* flag;
    } cases[] = {
        {"中国", "CN.png"},
        {"", "UN.png"},
        {"Atlantis", "UN.png"},
        {"' OR '1'='1", "UN.png"}, // a bound value, never part of the query
        {"德国", "DE.png"},
    };
    // A known country comes last on purpose of order: it follows three lookups that fell back, so
    // it also shows that a failed lookup leaves nothing behind for the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.location);
        EXPECT_EQ(c.flag, TowerRankingLayer::flagImageOf(c.location));
    }
}

TEST_F(RankingScreens, HelpOpensTheRulesAndCloseClosesTheBoard)
{
    TowerRankingLayer* screen = open<TowerRankingLayer>(TowerRankingLayer::kUiId);
    ASSERT_NE(nullptr, screen);
    // The handlers are called with a null sender, so they must not read the button.
    screen->onHelp(nullptr, engine::ControlEventTouchUpInside);
    EXPECT_TRUE(UIManager::shareManager()->hasUIObject(RuleLayer::kUiId));
    screen->onClose(nullptr, engine::ControlEventTouchUpInside);
    EXPECT_FALSE(UIManager::shareManager()->hasUIObject(TowerRankingLayer::kUiId));
}

TEST_F(RankingScreens, SeasonBoardShowsOnlyTheWorldListOfAPastSeason)
{
    SeasonRankingLayer* screen = open<SeasonRankingLayer>(SeasonRankingLayer::kUiId);
    ASSERT_NE(nullptr, screen);
    const int package = SeasonData::getPackageSeason();
    // The board id ends in the season number, so answers for different seasons can be told apart
    // by the id alone.
    const std::string board = "RVQ_SEASON_SCORE_" + std::to_string(package);
    EXPECT_EQ(package, screen->getSeason());
    EXPECT_EQ(board, screen->getBoardId());
    EXPECT_EQ(TowerRankingLayer::kWorld, screen->getListClass());
    EXPECT_TRUE(screen->getTab(TowerRankingLayer::kFriends)->isVisible());

    InterfaceManager::getRankingDataSucc("RVQ_SEASON_SCORE_99", 3, TowerRankingLayer::kWorld, row(1, "a", 5),
                                         list({row(1, "a", 5)}));
    EXPECT_EQ(nullptr, screen->getRows()) << "the answer of another season's board";
    // An empty own row is accepted here: the list is drawn and the rank becomes kNoRank. The tower
    // board, in contrast, refuses an answer whose own row has no rank.
    InterfaceManager::getRankingDataSucc(board, 3, TowerRankingLayer::kWorld, "{}", list({row(1, "a", 5)}));
    EXPECT_EQ(SeasonRankingLayer::kNoRank, screen->getMyRank());
    EXPECT_EQ(1u, cells(screen)->count());

    // Any season other than the package's would do here; the next number is used. The rows from
    // the answer above must vanish, because they belong to the board just left.
    screen->selectSeason(package + 1);
    EXPECT_FALSE(screen->getTab(TowerRankingLayer::kFriends)->isVisible());
    EXPECT_FALSE(screen->getTab(TowerRankingLayer::kCountry)->isVisible());
    EXPECT_EQ("RVQ_SEASON_SCORE_" + std::to_string(package + 1), screen->getBoardId());
    EXPECT_EQ(nullptr, screen->getRows()) << "a new season redraws";
    // Going back restores the two hidden tabs and the board id of the package's season.
    screen->onCurrentSeason(nullptr, engine::ControlEventTouchUpInside);
    EXPECT_TRUE(screen->getTab(TowerRankingLayer::kFriends)->isVisible());
    EXPECT_TRUE(screen->getTab(TowerRankingLayer::kCountry)->isVisible());
    EXPECT_EQ(board, screen->getBoardId());
}

TEST_F(RankingScreens, SeasonCountdownShowsDaysThenHoursAndMinutesAndIsBlankOutsideASeason)
{
    SeasonRankingLayer* screen = open<SeasonRankingLayer>(SeasonRankingLayer::kUiId);
    ASSERT_NE(nullptr, screen);
    // The label is written during the tick. With no season found it becomes two spaces, not an
    // empty string.
    UIManager::shareManager()->tick(qvtest::HeadlessEngine::kFrame);
    EXPECT_EQ("  ", screen->getCountdown()->getString()) << "no season found yet";

    SeasonData schedule;
    ASSERT_TRUE(schedule.init("1,2026-12-01 00:00:00,2026-12-31 00:00:00"));
    SeasonDataItem now;
    SeasonDataItem next;
    // The start time itself counts as inside the season, so looking it up returns that season and
    // fills in its end time.
    ASSERT_TRUE(schedule.getSeasonNow(schedule.getItems()[0].startTime, now, next));
    VZLanguage* language = VZLanguage::share();
    // Only the largest fitting unit is shown and the rest is cut off: 3 * 86400 + 5 seconds give 3
    // days, and exactly 86400 still gives 1 day. Below a day, 2 * 3600 + 7 * 60 + 59 = 7679
    // seconds give 02:07. At 0 the label is blank again.
    const struct {
        long long left;
        std::string shown;
    } cases[] = {
        {3 * 86400 + 5, formatNumbers(language->getString("距离赛季结算还有%d天"), 3, 0)},
        {86400, formatNumbers(language->getString("距离赛季结算还有%d天"), 1, 0)},
        {2 * 3600 + 7 * 60 + 59, formatNumbers(language->getString("距离赛季结算还有%02d:%02d"), 2, 7)},
        {0, "  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        // The clock is set back from the season's end by the wanted number of seconds, so the
        // cases do not depend on how the schedule's dates are converted.
        DataManager::shareDataManager()->setServerTime(static_cast<double>(now.endTime - c.left));
        UIManager::shareManager()->tick(qvtest::HeadlessEngine::kFrame);
        EXPECT_EQ(c.shown, screen->getCountdown()->getString());
    }
}

// The host's time answer "99999999999999999999" is refused, so the season board opened after it
// counts down from the server time kept before, and takes its leaderboard answer "{}" / "[]".
TEST_F(RankingScreens, ASeasonBoardAfterATimeAnswerNoPhoneCanGiveCountsFromTheKeptTime)
{
    SeasonData schedule;
    ASSERT_TRUE(schedule.init("1,2026-12-01 00:00:00,2026-12-31 00:00:00"));
    SeasonDataItem now;
    SeasonDataItem next;
    ASSERT_TRUE(schedule.getSeasonNow(schedule.getItems()[0].startTime, now, next));
    // The kept time lies two days and one minute before the end, so the label reads 2 days. The
    // extra minute keeps the value off the exact day boundary.
    DataManager::shareDataManager()->setServerTime(static_cast<double>(now.endTime - 2 * 86400 - 60));
    DataManager::shareDataManager()->setHasServerTime(true);
    // The refused answer arrives while a good time is already kept; had it replaced that time, the
    // label would not read 2 days.
    InterfaceManager::queryTimeCallBack("2027-01-01 00:00:00", 1, "{}", "99999999999999999999");

    SeasonRankingLayer* screen = open<SeasonRankingLayer>(SeasonRankingLayer::kUiId);
    ASSERT_NE(nullptr, screen);
    UIManager::shareManager()->tick(qvtest::HeadlessEngine::kFrame);
    EXPECT_EQ(formatNumbers(VZLanguage::share()->getString("距离赛季结算还有%d天"), 2, 0),
              screen->getCountdown()->getString());
    // An empty list is still a valid answer, leaving no cells and no rank.
    InterfaceManager::getRankingDataSucc(screen->getBoardId(), 3, TowerRankingLayer::kWorld, "{}", "[]");
    EXPECT_EQ(0u, cells(screen)->count());
    EXPECT_EQ(SeasonRankingLayer::kNoRank, screen->getMyRank());
}

} // namespace
