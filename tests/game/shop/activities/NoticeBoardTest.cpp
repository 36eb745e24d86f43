/*
 * Covers the notice board: its paged picture, the badges on its tabs and the way from the new-hero
 * tab to the recruit screen. A real PNG is written to the writable directory and its length to
 * UserDefault; opening the board turns the picture into pages or falls back to a packaged sprite.
 * Badge states live in the shared RedPointManager, so the badge test sets them before opening the
 * board and reads them after closing it.
 */
#include "tests/game/shop/ShopFixture.h"

#include "engine/assets/Image.h"
#include "engine/ext/ControlButton.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/UserDefault.h"
#include "game/data/HeroesHooks.h"
#include "game/data/hub/RedPointManager.h"
#include "game/shop/activities/ActivityLayer2.h"
#include "game/shop/activities/ActivityPageLayer2.h"
#include "game/ui/views/VZPageLayer.h"
#include "game/ui/views/VZTableView.h"

#include <filesystem>

using shoptest::ShopTest;

namespace {

class NoticeBoard : public ShopTest {
protected:
    void SetUp() override
    {
        ShopTest::SetUp();
        connectScreens({});
    }
    ActivityLayer2* open()
    {
        UIManager::shareManager()->showUIById(ActivityLayer2::kUiId, nullptr);
        ActivityLayer2* board = openScreen<ActivityLayer2>(ActivityLayer2::kUiId);
        board->drawView("", -2);
        return board;
    }
    // The downloaded notice picture of that width, and the length the city stored for it.
    std::string notice(int width, long long storedLength = 0)
    {
        // The file's true size is stored unless a length is given; a different number imitates a
        // picture that was cut off in the download. 0 stands for the true size and so cannot be
        // stored as a length itself.
        const std::string path = m_dir.path() + "XX.png";
        EXPECT_TRUE(engine::Image(width, 383).saveToPNG(path));
        const long long length = static_cast<long long>(std::filesystem::file_size(path));
        engine::UserDefault::getInstance()->setIntegerForKey("NOTICE_IMAGE_BYTES_KEY",
                                                            static_cast<int>(storedLength ? storedLength : length));
        return path;
    }
    // Null means that the board shows its fallback sprite instead of pages.
    static ActivityPageLayer2* pagesOf(ActivityLayer2* board)
    {
        for (engine::Node* child : board->getContent()->getChildren()) {
            if (auto* pages = dynamic_cast<ActivityPageLayer2*>(child)) {
                return pages;
            }
        }
        return nullptr;
    }
    static engine::ControlButton* tabButton(ActivityLayer2* board, int tab)
    {
        engine::ControlButton* found = nullptr;
        std::vector<engine::Node*> nodes{static_cast<engine::Node*>(board->getTabTable())};
        while (!nodes.empty() && !found) {
            engine::Node* node = nodes.back();
            nodes.pop_back();
            // The tag alone is not enough: a node of another type with the same tag gives null
            // here, and the walk goes on below it.
            found = node->getTag() == tab ? dynamic_cast<engine::ControlButton*>(node) : nullptr;
            nodes.insert(nodes.end(), node->getChildren().begin(), node->getChildren().end());
        }
        return found;
    }
};

} // namespace

TEST_F(NoticeBoard, TheNoticePictureIsCheckedByItsStoredLengthAndWidth)
{
    EXPECT_FALSE(checkNoticeImgae(m_dir.path() + "XX.png")) << "no picture";
    // A page is 641 wide, so 1923 gives three. 640 passes the check yet is one pixel short of a
    // page, which leaves the board with the fallback although the picture counts as whole.
    const struct {
        const char* name;
        int width;
        long long stored;
        bool whole;
        int pages;
    } cases[] = {
        {"three pages", 1923, 0, true, 3},
        {"a length that differs (cut off)", 1923, 7, false, 0},
        {"narrower than 640", 639, 0, false, 0},
        {"640 wide: no whole page", 640, 0, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = notice(c.width, c.stored);
        EXPECT_EQ(c.whole, checkNoticeImgae(path));
        ActivityLayer2* board = open();
        ActivityPageLayer2* pages = pagesOf(board);
        EXPECT_EQ(c.pages, pages ? pages->getPageNum() : 0);
        if (!pages) {
            auto* fallback = dynamic_cast<engine::Sprite*>(board->getContent());
            ASSERT_NE(nullptr, fallback);
            EXPECT_EQ(engine::Size(641, 383), fallback->getContentSize()) << "pic_notice_01.png";
        }
        UIManager::shareManager()->removeUIByID(ActivityLayer2::kUiId);
    }
}

TEST_F(NoticeBoard, ThePagesSwingForthAndBackEveryThreeAndAHalfSeconds)
{
    notice(1923);
    ActivityPageLayer2* pages = pagesOf(open());
    ASSERT_NE(nullptr, pages);
    std::vector<int> seen{pages->getPageLayer()->getCurrentPage()};
    // 105 frames are 3.5 seconds at 30 frames a second. The order turns round at the last page, 2
    // then 1, rather than jumping back to 0.
    for (int turn = 0; turn < 5; ++turn) {
        m_engine.step(105);
        seen.push_back(pages->getPageLayer()->getCurrentPage());
    }
    EXPECT_EQ((std::vector<int>{0, 1, 2, 1, 0, 1}), seen);
    // The fifth turn ended on page 1; ten frames later the current-page marker must lie on that
    // page's dot.
    m_engine.step(10);
    EXPECT_EQ(pages->getDots()[1]->getPosition(), pages->getCurrentDot()->getPosition());
}

TEST_F(NoticeBoard, ClosingMarksTheTabOnShowSeenAndTurnsOffTheUnlistedTabs)
{
    RedPointManager* badges = RedPointManager::shareManager();
    // The four badges start lit, at 2. Closing puts 11 and 12 to 1 and the badge of the shown tab
    // to 3; 14 keeps its 2 until tab 1300 has been shown.
    for (int badge : {11, 12, 13, 14}) {
        badges->setRedPointStatus(badge, 2);
    }
    ActivityLayer2* board = open();
    ASSERT_NE(nullptr, tabButton(board, 1200)->getChildByTag(100)) << "a lit badge shows on its tab";
    board->onClose(nullptr, 0);
    EXPECT_EQ(1, badges->getRedPointStatus(11));
    EXPECT_EQ(1, badges->getRedPointStatus(12));
    EXPECT_EQ(3, badges->getRedPointStatus(13)) << "no tab was switched: the first one";
    EXPECT_EQ(2, badges->getRedPointStatus(14));

    board = open();
    board->onSelect(tabButton(board, 1300), 0);
    EXPECT_EQ(1300, board->getCurrentTab());
    board->onClose(nullptr, 0);
    EXPECT_EQ(3, badges->getRedPointStatus(14));
    EXPECT_FALSE(UIManager::shareManager()->hasUIObject(ActivityLayer2::kUiId));
}

TEST_F(NoticeBoard, TheNewHeroTabHandsItsHeroToTheRecruitScreen)
{
    std::vector<std::string> handed;
    // Returning true reports that the recruit screen took the hero.
    HeroesHooks::shared().attachPubHero = [&handed](UIObject* pub, const std::string& heroId) {
        handed.push_back(heroId);
        return pub != nullptr;
    };
    ActivityLayer2* board = open();
    board->onSelect(tabButton(board, 1300), 0);
    engine::Node* recruit = board->getContent()->getChildByTag(1300);
    ASSERT_NE(nullptr, recruit);
    board->onSelectWithTag(recruit, 0);
    EXPECT_FALSE(UIManager::shareManager()->hasUIObject(ActivityLayer2::kUiId));
    EXPECT_EQ(std::vector<std::string>{"1017"}, handed);
    EXPECT_EQ(309, screenOf<engine::Layer>(UIManager::shareManager()->getUIObject(212))->getSourceId());

    // The recruit screen is removed so that the second pass opens it anew, now with a hook that
    // refuses the hero; the refusal must show up in the log.
    UIManager::shareManager()->removeUIByID(212);
    HeroesHooks::shared().attachPubHero = [](UIObject*, const std::string&) { return false; };
    board = open();
    board->onSelect(tabButton(board, 1300), 0);
    ::testing::internal::CaptureStderr();
    board->onSelectWithTag(board->getContent()->getChildByTag(1300), 0);
    EXPECT_NE(std::string::npos, ::testing::internal::GetCapturedStderr().find("1300 Error 2"));
}
