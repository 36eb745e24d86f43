/*
 * Checks which chapters a mission mode collects from two small tables. The test creates the
 * chapter list by mode type, then reduces it to sorted ids for comparison with the mode's own
 * list.
 */
#include "engine/base/Array.h"
#include "game/data/hub/DataManager.h"
#include "game/data/missions/VZMissionChapterItemData.h"
#include "game/data/missions/VZMissionChaptersData.h"
#include "tests/support/DataPackage.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using qvtest::tableSql;

std::vector<std::string> chapterIds(const VZMissionChaptersData* chapters)
{
    std::vector<std::string> ids;
    for (engine::Ref* object : *chapters->getArrayChapters()) {
        ids.push_back(static_cast<VZMissionChapterItemData*>(object)->getID());
    }
    // Sorting makes the comparison independent of the array's order. Ids sort as text, so 12 and
    // 20 come before 3.
    std::sort(ids.begin(), ids.end());
    return ids;
}

TEST(ChapterRecordsTest, ModesMatchTheirChaptersByExactId)
{
    // The first two rows of each table hold captions and column types and yield no chapters. Ids
    // such as 1, 2, 112 and 123 overlap with 12, so matching by part of the text would add wrong
    // chapters.
    qvtest::DataPackage package({
        tableSql("mission_chapters", {"id", "name", "mission", "dropTips"},
                 {{"编号", "", "", ""}, {"string", "", "", ""},
                  {"3", "三", "301;302", "chest_3"}, {"12", "十二", "1201", "0"},
                  {"20", "二十", "2001", ""}, {"112", "", "", ""}, {"123", "", "", ""},
                  {"1", "", "", ""}, {"2", "", "", ""}}),
        tableSql("mission_mode", {"id", "name", "type", "chapter"},
                 {{"编号", "", "", ""}, {"int", "", "", ""}, {"1", "", "1", "12"},
                  {"2", "", "2", "3;12;20"}, {"3", "", "4", "112;1"}}),
    });
    struct Case {
        int type;
        std::vector<std::string> chapters;
    };
    const Case cases[] = {
        {1, {"12"}},
        {2, {"12", "20", "3"}},
        {4, {"1", "112"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        VZMissionChaptersData* chapters = VZMissionChaptersData::create(c.type);
        ASSERT_NE(chapters, nullptr);
        EXPECT_EQ(chapterIds(chapters), c.chapters);
    }
    // Modes are found by type and not by id: the row with id 3 has type 4, so type 3 finds
    // nothing.
    EXPECT_EQ(VZMissionChaptersData::create(3), nullptr);

    // A type of -1 takes the current mission type, which therefore has to be set first.
    DataManager::shareDataManager()->setCurrentMissionType(1);
    VZMissionChaptersData* current = VZMissionChaptersData::create(-1);
    ASSERT_NE(current, nullptr);
    // Type 1 lists chapter 12 alone, so index 0 must be that chapter.
    const VZMissionChapterItemData* twelve =
        static_cast<VZMissionChapterItemData*>(current->getArrayChapters()->objectAtIndex(0));
    EXPECT_EQ(twelve->getName(), "十二");
    EXPECT_EQ(twelve->getMissions(), std::vector<std::string>{"1201"});
    // A dropTips value of 0 means no chest and reads as empty text.
    EXPECT_EQ(twelve->getChests(), "");
}

} // namespace
