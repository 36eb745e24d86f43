/*
 * Sends host time answers through InterfaceManager::queryTimeCallBack and reads back from the save
 * which daily tasks were drawn. The save carries state from one answer to the next: the seconds of
 * the first accepted time (getTaskCount), the date of the current list (getTaskTime) and the list
 * itself (getTaskData), so the order of answers within a test matters. The HostFacadeHelpers tests
 * need neither package nor save and check the text helpers on plain strings.
 */
#include "engine/assets/FileUtils.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/DataManager.h"
#include "game/data/tables/TaskData.h"
#include "game/data/tables/TaskItemData.h"
#include "game/data/hub/UserData.h"
#include "game/host/InterfaceManager.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

const long long kFirst = 1772704800; // 2026-03-05 10:00:00 UTC
const long long kDay = 86400;

// The game on the sample package, with a task catalogue holding every id c001..c100 of the six
// categories so that the chosen band shows in the ids.
class DailyTasksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setPackageRoot(QV_PACKAGE_DIR);
        files->setWritablePath(m_writable.path());
        m_save = DataManager::shareDataManager()->getUserData();
        ASSERT_NE(m_save, nullptr);
        engine::Array* catalogue = DataCacheManager::shareManager()->getTaskData()->getArrayTaskData();
        for (int category = 1; category <= 6; ++category) {
            for (int n = 1; n <= 100; ++n) {
                TaskItemData* task = TaskItemData::create();
                // Category 3 with n 45 gives "3045", so dividing by 1000 returns the category and
                // the remainder is the position that the bands are checked against.
                task->setID(std::to_string(category * 1000 + n));
                catalogue->addObject(task);
            }
        }
    }

    void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

    // Keeps the middle two arguments fixed, so the cases differ only in the date text and the
    // seconds.
    static void answer(const std::string& timeStr, const std::string& longTime)
    {
        InterfaceManager::queryTimeCallBack(timeStr, -1000, "", longTime);
    }

    // Ids of the day's list, each checked to be "id,0,0".
    std::vector<int> taskIds() const
    {
        std::vector<int> ids;
        // split keeps empty pieces, so an empty list or a trailing semicolon gives an entry with
        // one field and fails the size check below.
        for (const std::string& entry : InterfaceManager::split(m_save->getTaskData(), ";")) {
            const std::vector<std::string> fields = InterfaceManager::split(entry, ",");
            EXPECT_EQ(fields.size(), 3u) << entry;
            // EXPECT_EQ does not stop the function, so this guard keeps the indexing below within
            // the fields.
            if (fields.size() == 3) {
                EXPECT_EQ(fields[1] + fields[2], "00") << entry;
                ids.push_back(std::atoi(fields[0].c_str()));
            }
        }
        return ids;
    }

    qvtest::TempDir m_writable;
    UserData* m_save = nullptr;
};

// Bands are 20 ids wide and follow the whole days since the first answer divided by 8, capped at
// 4: day 7 gives 0 and ids 1 to 20, day 20 gives 2 and ids 41 to 60, day 100 gives 12, capped to
// 4, and ids 81 to 100.
TEST_F(DailyTasksTest, TheBandMovesUpEveryEightDaysUpToTheFifth)
{
    // The first answer fixes the day that all later cases count from, so it has to come before the
    // loop.
    answer("2026-03-05 10:00:00", std::to_string(kFirst));
    ASSERT_EQ(m_save->getTaskCount(), std::to_string(kFirst));
    struct Case {
        int days;
        int band;
    };
    const Case cases[] = {{0, 1}, {7, 1}, {8, 21}, {20, 41}, {31, 61}, {32, 81}, {100, 81}};
    for (const Case& c : cases) {
        // The text before the space is what the save keeps as the date. A different one in each
        // case makes a new list be drawn, even for day 0.
        const std::string date = "day-" + std::to_string(c.days);
        answer(date + " 12:00:00", std::to_string(kFirst + c.days * kDay));
        EXPECT_EQ(m_save->getTaskTime(), date);
        const std::vector<int> ids = taskIds();
        ASSERT_EQ(ids.size(), 6u) << c.days << " days";
        for (size_t i = 0; i < ids.size(); ++i) {
            EXPECT_EQ(ids[i] / 1000, static_cast<int>(i) + 1) << ids[i];
            EXPECT_GE(ids[i] % 1000, c.band) << c.days << " days: " << ids[i];
            EXPECT_LT(ids[i] % 1000, c.band + 20) << c.days << " days: " << ids[i];
        }
    }
}

TEST_F(DailyTasksTest, OneListPerDateAndNoneFromAnUnknownTime)
{
    // Either half missing is enough to refuse the answer: first the seconds are "0", then the date
    // text is.
    answer("2026-03-05 10:00:00", "0");
    answer("0", std::to_string(kFirst));
    EXPECT_EQ(m_save->getTaskCount(), "") << "an unknown time is no first day";
    EXPECT_EQ(m_save->getTaskData(), "");

    answer("2026-03-05 10:00:00", std::to_string(kFirst));
    const std::string list = m_save->getTaskData();
    ASSERT_FALSE(list.empty());
    // Three answers that must leave the list alone: a later hour of the same date, an unknown
    // date, and a new date without seconds.
    answer("2026-03-05 22:00:00", std::to_string(kFirst + 12 * 3600));
    answer("0", std::to_string(kFirst + 13 * 3600));
    answer("2026-03-06 01:00:00", "0");
    EXPECT_EQ(m_save->getTaskData(), list);
    EXPECT_EQ(m_save->getTaskTime(), "2026-03-05");
}

TEST(HostFacadeHelpers, SplitKeepsEmptyPieces)
{
    using Pieces = std::vector<std::string>;
    EXPECT_EQ(InterfaceManager::split("1,0,0", ","), (Pieces{"1", "0", "0"}));
    EXPECT_EQ(InterfaceManager::split("a;;b", ";"), (Pieces{"a", "", "b"}));
    EXPECT_EQ(InterfaceManager::split("a;", ";"), (Pieces{"a", ""}));
    // Empty input still gives one empty piece, so a caller cannot tell "no data" from the number
    // of pieces.
    EXPECT_EQ(InterfaceManager::split("", ","), (Pieces{""}));
}

TEST(HostFacadeHelpers, ReplaceContinuesAfterTheInsertedText)
{
    std::string text = "a-b-c";
    EXPECT_EQ(InterfaceManager::replace_all_distinct(text, "-", "--"), "a--b--c");
    std::string same = "aaa";
    // The inserted "ba" contains the searched "a"; a search that started again inside it would
    // never end.
    EXPECT_EQ(InterfaceManager::replace_all_distinct(same, "a", "ba"), "bababa");
}

TEST(HostFacadeHelpers, EventRecordsWithoutNullHaveData)
{
    EXPECT_FALSE(isJsonHasData(""));
    EXPECT_FALSE(isJsonHasData("1;null;3"));
    EXPECT_TRUE(isJsonHasData("1;2;;;gamePlayNum;3"));
}

TEST(HostFacadeHelpers, TheDayKeyIsTheWholeDate)
{
    EXPECT_EQ(InterfaceManager::dayKey("2026-03-05 10:00:00"), "2026-03-05");
    EXPECT_NE(InterfaceManager::dayKey("2026-03-05 10:00:00"), InterfaceManager::dayKey("2026-04-05 10:00:00"));
    EXPECT_EQ(InterfaceManager::dayKey("2026-03-05 23:59:59"), InterfaceManager::dayKey("2026-03-05 00:00:00"));
    EXPECT_EQ(InterfaceManager::dayKey("0"), "");
    EXPECT_EQ(InterfaceManager::dayKey(""), "");
    // A dash and a space alone do not make a date, so the key stays empty.
    EXPECT_EQ(InterfaceManager::dayKey("12-3 4"), "");
}

} // namespace
