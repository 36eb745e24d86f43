// The tutorial's records as the static-data cache reads them from the tables of a fresh install,
// and the element lists of the steps.
#include "engine/base/AutoreleasePool.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/guide/GuideMessageStep.h"
#include "game/data/guide/GuideStep.h"
#include "game/data/guide/GuideUIData.h"
#include "tests/game/tutorial/TutorialFixture.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using tutorialtest::fixtureTable;

// The two numbers after a table's name match its cells per row and its rows, so they change
// together with the data: guidestep_new has 19 cells in each of 2 rows. The second cell is the
// code by which the records are looked up. Some cells are broken on purpose: a rectangle of three
// numbers, an empty number and step codes that no row has.
std::vector<std::string> tutorialTables()
{
    return {
        fixtureTable("guidestep_new", 19, 2,
              {{"k", "1003", "1001", "1", "x", "2", "panel", "4", "40;45;300;125", "1", "4", "banner", "4", "250", "1",
                "1", "0", "1;2", "1,0;0,9"},
               {"k", "1004", "0", "0", "x", "9", "", "0", "1;2;3", "0", "0", "0", "0", "", "0", "0", "1", "", "0"}}),
        fixtureTable("guide_new", 10, 2,
              {{"k", "12", "10", "101", "1", "0", "3", "1003;77;1004", "1002;1003", "x"},
               {"k", "13", "12", "0", "0", "1", "0", "77;78", "", "x"}}),
        fixtureTable("scenario", 10, 1,
              {{"k", "5", "1011", "0;0;351;457", "line", "1;2;3", "1", "2", "forest.png", "0"}}),
    };
}

// The cast is unchecked, so the caller has to name the type the array really holds and stay below
// its count. The tests assert the count before they read an element.
template <typename T>
T* at(engine::Array* array, unsigned int index)
{
    return static_cast<T*>(array->objectAtIndex(index));
}

TEST(GuideRecords, EveryColumnOfTheThreeTablesLandsInItsField)
{
    // The package has to be in place before the cache is asked for, since the cache reads its
    // records from these tables.
    qvtest::DataPackage package(tutorialTables());
    DataCacheManager* cache = DataCacheManager::shareManager();

    auto* step = static_cast<GuideStep*>(cache->getDicGuideStep()->objectForKey("1003"));
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->getRestoreStepCode(), 1001);
    EXPECT_EQ(step->getRestoreGuideCode(), 1);
    EXPECT_EQ(step->getDisplayType(), 2);
    EXPECT_EQ(step->getDecPanel(), "panel");
    EXPECT_EQ(step->getClickType(), 4);
    EXPECT_EQ(step->getTouch(), engine::Rect(40, 45, 300, 125));
    EXPECT_EQ(step->getArrowType(), 1);
    EXPECT_EQ(step->getDecType(), 4);
    EXPECT_EQ(step->getDec(), "banner");
    EXPECT_EQ(step->getStepEndType(), 4);
    EXPECT_EQ(step->getStepEndValue(), 250);
    EXPECT_EQ(step->getActionType(), 1);
    EXPECT_TRUE(step->getISBigBG());
    EXPECT_FALSE(step->getISSmallBG());
    EXPECT_EQ(step->getData(), "1;2");
    // The element list is stored as plain text here; GuideUIData::readGuideUIData() splits it
    // later.
    EXPECT_EQ(step->getUIData(), "1,0;0,9");
    auto* threeNumbers = static_cast<GuideStep*>(cache->getDicGuideStep()->objectForKey("1004"));
    ASSERT_NE(threeNumbers, nullptr);
    EXPECT_EQ(threeNumbers->getTouch(), engine::Rect()) << "three numbers leave the rectangle empty";
    EXPECT_EQ(threeNumbers->getStepEndValue(), 0) << "an empty cell reads as 0";

    // Guides are kept in an array in the order of their rows, while steps and dialogue lines are
    // looked up by code.
    ASSERT_EQ(cache->getArrayGuide()->count(), 2u);
    GuideData* guide = at<GuideData>(cache->getArrayGuide(), 0);
    EXPECT_EQ(guide->getID(), 12);
    EXPECT_EQ(guide->getTriggerType(), 10);
    EXPECT_EQ(guide->getTriggerValue(), 101);
    EXPECT_TRUE(guide->getISMainUI());
    EXPECT_FALSE(guide->getISCloseAllUI());
    EXPECT_EQ(guide->getCompletIndex(), 3);
    EXPECT_EQ(guide->getData(), "1002;1003");
    ASSERT_EQ(guide->getStep()->count(), 2u) << "code 77 is not in the step table";
    // The pointers are compared, not the contents: the guide refers to the same step objects as
    // the step dictionary. Skipping code 77 closes the gap, so 1004 is at index 1 although it is
    // the third code in the cell.
    EXPECT_EQ(at<GuideStep>(guide->getStep(), 0), step);
    EXPECT_EQ(at<GuideStep>(guide->getStep(), 1), threeNumbers);
    EXPECT_EQ(at<GuideData>(cache->getArrayGuide(), 1)->getStep()->count(), 0u) << "none of its codes exist";

    auto* line = static_cast<GuideMessageStep*>(cache->getScenarioStep()->objectForKey("5"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getHeroID(), 1011);
    EXPECT_EQ(line->getHeroRect(), engine::Rect(0, 0, 351, 457));
    EXPECT_EQ(line->getDec(), "line");
    // The cell "1;2;3" has only three numbers, so this rectangle stays empty too.
    EXPECT_EQ(line->getDesRect(), engine::Rect());
    EXPECT_EQ(line->getFlip(), 1);
    EXPECT_EQ(line->getActionType(), 2);
    EXPECT_EQ(line->getPlayBG(), "forest.png");
    EXPECT_EQ(line->getMessageBgType(), 0);
}

// The text holds the code, the hero, the flip, the background picture and the message background,
// in that order; the line's text is passed separately. The picture stays a string, so its "0" is
// not turned into a number or an empty name.
TEST(GuideRecords, ADialogueLineFromItsFiveFields)
{
    GuideMessageStep* line = GuideMessageStep::create();
    ASSERT_TRUE(line->initWithString("1,1011,0,0,1", "key"));
    EXPECT_EQ(line->getCode(), 1);
    EXPECT_EQ(line->getHeroID(), 1011);
    EXPECT_EQ(line->getFlip(), 0);
    EXPECT_EQ(line->getPlayBG(), "0");
    EXPECT_EQ(line->getMessageBgType(), 1);
    EXPECT_EQ(line->getDec(), "key");
    // Three fields are too few, and the line is refused instead of being filled in part.
    EXPECT_FALSE(GuideMessageStep::create()->initWithString("1,1011,0", "key"));
    // No engine is stepped in this test, so the objects from create() are released by clearing the
    // pool by hand.
    engine::AutoreleasePool::getInstance()->clear();
}

// An entry needs two numbers. In "1,0;;2;2,1" the empty part and the lone 2 are skipped, leaving
// (1, 0) and (2, 1); in "1,0,7" the third number is ignored. A text without any pair, such as "0",
// gives an empty list.
TEST(GuideRecords, TheElementListKeepsTheOrderOfTheText)
{
    using Pairs = std::vector<std::pair<int, int>>;
    const std::pair<const char*, Pairs> cases[] = {
        {"0,3;0,9", {{0, 3}, {0, 9}}},
        {"0", {}},
        {"", {}},
        {"5", {}},
        {"1,0;;2;2,1", {{1, 0}, {2, 1}}},
        {"1,0,7", {{1, 0}}},
    };
    GuideStep* step = GuideStep::create();
    for (const auto& c : cases) {
        // The same step serves all the cases, because each read parses the text that the step
        // holds at that moment.
        step->setUIData(c.first);
        Pairs read;
        for (const GuideUIData& entry : GuideUIData::readGuideUIData(step)) {
            read.emplace_back(entry.getID(), entry.getEvent());
        }
        EXPECT_EQ(read, c.second) << '"' << c.first << '"';
    }
    EXPECT_TRUE(GuideUIData::readGuideUIData(nullptr).empty());
    // One entry is reused to show that a refused text does not keep a later init() from
    // succeeding.
    GuideUIData entry;
    EXPECT_FALSE(entry.init(""));
    EXPECT_FALSE(entry.init("3"));
    EXPECT_TRUE(entry.init("2,1"));
    engine::AutoreleasePool::getInstance()->clear();
}

} // namespace
