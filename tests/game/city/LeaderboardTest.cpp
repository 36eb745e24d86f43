/*
 * Hands the ranking board made-up answers through its data callback, with no server involved, and
 * checks what it keeps and shows. An answer counts when its scope and period match the board's
 * selection; a rank better than the stored one is then saved in the settings and may open the
 * share dialog. Flag lookup and the scrolling of a long share message are checked separately.
 */
#include "CityFixture.h"

#include "engine/ext/ControlButton.h"
#include "engine/scene/LabelTTF.h"
#include "game/city/RankingLayer.h"
#include "game/city/ShareLayer.h"
#include "game/common/StringUtils.h"
#include "game/ui/views/VZTableView.h"

using citytest::CityTest;
using citytest::tr;

namespace {

// Two entries, so a filled table reports two cells.
const char* const kList = R"([{"NumId": "1", "Location": "中国", "Name": "a", "Score": "900"},
                              {"NumId": "2", "Location": "美国", "Name": "b", "Score": "800"}])";

// The player's own row is a single object, not a list, and carries its rank as text.
std::string own(int rank)
{
    return R"({"NumId": ")" + std::to_string(rank) + R"(", "Location": "中国", "Name": "me", "Score": "700"})";
}

class Leaderboard : public CityTest {
protected:
    RankingLayer* openBoard()
    {
        UIManager::shareManager()->showUIById(RankingLayer::kUiId, nullptr);
        return openScreen<RankingLayer>(RankingLayer::kUiId);
    }
    ShareLayer* share() { return openScreen<ShareLayer>(ShareLayer::kUiId); }
};

} // namespace

TEST_F(Leaderboard, ABetterWorldOrCountryRankIsRememberedAndOfferedForSharingInItsBracket)
{
    RankingLayer* board = openBoard();
    ASSERT_NE(nullptr, board);
    // A lower number is a better rank, and 0 means no place. The message holds the text to
    // translate and, after the bar, the bracket: rank 4 after 12 is stored as 4 but announced as
    // top 10, rank 1 as top 1, and rank 101 is stored without an offer. Scope 3 neither stores nor
    // offers anything.
    const struct {
        const char* name;
        int scope;
        int stored;
        int rank;
        int remembered;
        const char* message;
    } cases[] = {
        {"4 after 12", 1, 12, 4, 4, "恭喜进入全球前%d名|10"},
        {"10 after 12", 2, 12, 10, 10, "恭喜进入全国前%d名|10"},
        {"1 after 2", 1, 2, 1, 1, "恭喜进入全球前%d名|1"},
        {"101 after 150", 1, 150, 101, 101, ""},
        {"equal to the best", 1, 4, 4, 4, ""},
        {"friends", 3, 12, 4, 12, ""},
        {"no place", 1, 12, 0, 12, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string key = "rank_" + std::to_string(c.scope);
        settings()->setIntegerForKey(key.c_str(), c.stored);
        // The board must be on the scope of the case before the answer comes, because it ignores
        // answers for another selection. The period stays at its starting value, 3.
        board->selectType(tagged<engine::ControlButton>(c.scope), 0);
        board->getRankingDataCallBack(RankingLayer::kBoard, 3, c.scope, own(c.rank), kList);
        EXPECT_EQ(c.remembered, settings()->getIntegerForKey(key.c_str(), 0));
        const std::string message(c.message);
        if (message.empty()) {
            EXPECT_EQ(nullptr, share());
            continue;
        }
        ASSERT_NE(nullptr, share());
        const size_t bar = message.find('|');
        EXPECT_EQ(replaceString(tr(message.substr(0, bar)), "%d", message.substr(bar + 1), 1), share()->getMessage());
        // Closed so that the next case cannot mistake this dialog for its own.
        UIManager::shareManager()->removeUIByID(ShareLayer::kUiId);
    }
}

TEST_F(Leaderboard, OnlyTheAnswerForTheSelectionOnShowFillsTheRows)
{
    RankingLayer* board = openBoard();
    ASSERT_NE(nullptr, board);
    EXPECT_EQ(1, board->getScope());
    EXPECT_EQ(3, board->getPeriod());
    board->getRankingDataCallBack(RankingLayer::kBoard, 2, 1, own(30), kList);
    EXPECT_EQ(0, board->numOfCellItem(board->getTable())) << "another period";
    board->getRankingDataCallBack(RankingLayer::kBoard, 3, 1, own(30), kList);
    EXPECT_EQ(2, board->numOfCellItem(board->getTable()));
    EXPECT_FALSE(board->getOwnRow()->getChildren().empty());
    // Unreadable text for the current selection empties the rows and the player's own row instead
    // of leaving the earlier answer on show.
    board->getRankingDataCallBack(RankingLayer::kBoard, 3, 1, "not json", "[");
    EXPECT_EQ(0, board->numOfCellItem(board->getTable()));
    EXPECT_TRUE(board->getOwnRow()->getChildren().empty());

    board->selectType(tagged<engine::ControlButton>(3), 0);
    board->getRankingDataCallBack(RankingLayer::kBoard, 3, 3, own(30), kList);
    EXPECT_TRUE(board->getFacebookButton()->isVisible()) << "friends without a social login";
    EXPECT_FLOAT_EQ(280, board->getTable()->getViewSize().height);
}

TEST_F(Leaderboard, FlagsComeFromTheCountryTableByTheLocalisedName)
{
    // A name the table lacks, an empty one and one with quotes that would alter a query's
    // condition if pasted into it all have to end at the same fallback flag.
    const struct {
        const char* location;
        const char* flag;
    } countries[] = {{"中国", "CN.png"}, {"Atlantis", "UN.png"}, {"", "UN.png"}, {"x' OR '1'='1", "UN.png"}};
    for (const auto& country : countries) {
        EXPECT_EQ(country.flag, RankingLayer::getCountryIconWith(country.location)) << country.location;
    }
}

TEST_F(Leaderboard, AShareMessageWiderThanItsWindowScrolls)
{
    for (const char* message : {"top 10", "恭喜进入全球前100名恭喜进入全球前100名"}) {
        UIManager::shareManager()->showUIById(ShareLayer::kUiId, nullptr);
        ShareLayer* dialog = share();
        ASSERT_NE(nullptr, dialog);
        dialog->setData("t", message, "l", "p");
        engine::LabelTTF* label = dialog->getMessageLabel();
        const bool wide = label->getContentSize().width > ShareLayer::kMessageWidth;
        SCOPED_TRACE(message);
        // Confirms that the two samples fall on either side of the limit; otherwise one branch of
        // the checks below would go untested.
        EXPECT_EQ(wide, std::string(message).size() > 10);
        // A message that fits is centred at half the window width and stays there. A wider one
        // starts with x at 0, so any movement to the left makes x negative.
        EXPECT_FLOAT_EQ(wide ? 0 : ShareLayer::kMessageWidth / 2, label->getPositionX());
        m_engine.step(30);
        EXPECT_EQ(wide, label->getPositionX() < 0) << "moving left after half a second";
        UIManager::shareManager()->removeUIByID(ShareLayer::kUiId);
    }
}
