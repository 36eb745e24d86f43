// The mission screen (UI 300): the story tab's chapter pages, jump buttons and mission buttons,
// the hand-over of a chosen mission to the hero selection, and the tab host.
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "game/data/missions/VZMissionChapterItemData.h"
#include "game/data/missions/VZMissionChaptersData.h"
#include "game/heroes/missions/MissionUI2.h"
#include "game/heroes/missions/MissionUIUI2.h"
#include "game/heroes/missions/Mission_Battle.h"
#include "game/heroes/missions/Mission_Hero.h"
#include "game/ui/tabs/TabMultiplex.h"
#include "game/ui/views/VZPageLayer.h"
#include "tests/game/heroes/selection/HeroSelectionFixture.h"

#include <gtest/gtest.h>

namespace {

// Searches depth first: a child is compared, then its whole subtree, before the next sibling. The
// name of root itself is not compared. With duplicate names the first in that order wins, and a
// missing name gives null.
engine::Node* findNamed(engine::Node* root, const std::string& name)
{
    for (engine::Node* child : root->getChildren()) {
        if (child->getName() == name) {
            return child;
        }
        if (engine::Node* found = findNamed(child, name)) {
            return found;
        }
    }
    return nullptr;
}

// Looks only at direct children, so a button nested deeper is not found. It gives null when there
// is none; the tests below dereference the result at once, so they pass nodes known to carry a
// button.
engine::ControlButton* missionButton(engine::Node* node)
{
    for (engine::Node* child : node->getChildren()) {
        if (auto* button = dynamic_cast<engine::ControlButton*>(child)) {
            return button;
        }
    }
    return nullptr;
}

class MissionScreen : public herotest::HeroSelectionTest {
protected:
    // Opens UI 300 with the reached chapter and mission of the story saved as given.
    MissionUI2* open(const std::string& reachedChapter, const std::string& reachedMission)
    {
        // The saved progress is written before the screen is shown, because the pages, buttons and
        // markers checked below depend on it. The second argument 1 is the mission type of the
        // story, the same type the hand-over test expects in the hub.
        save->setChapter(reachedChapter, 1);
        save->setMission(reachedMission, 1);
        hub->setCurrentChapter(reachedChapter, 1);
        // The manager hands back the wrapper UI, not the screen. If the cast fails the result is
        // null, and the two steps let the opened UI run before a test reads it.
        auto* wrapper = dynamic_cast<MissionUIUI2*>(ui()->showUIById(MissionUI2::kUiId, nullptr));
        m_engine.step(2);
        return wrapper ? wrapper->getScreen() : nullptr;
    }

    void close()
    {
        ui()->removeUIByID(MissionUI2::kUiId);
        m_engine.step(2);
    }

    // Layer 0 is the story tab. The screen must not be null here; a layer of another type gives
    // null, which the tests assert on.
    static Mission_Battle* story(MissionUI2* screen)
    {
        return dynamic_cast<Mission_Battle*>(screen->getTabAttach()->getLayer(0));
    }

    // The mission nodes of page 0, built as the page layer builds them.
    engine::Node* page(Mission_Battle* tab)
    {
        // Asks the tab for the page directly instead of taking the one on show, so data changed
        // after opening is reflected in this node.
        engine::Node* built = tab->nodeOfPageAtIndex(tab->getPageLayer(), 0);
        m_pages.push_back(built);
        // This reference keeps the node alive while later engine steps run, for instance those in
        // close(). TearDown gives it back.
        built->retain();
        return built;
    }

    // The pages are released before the base class takes its own fixture down, so the nodes do not
    // outlive what that fixture set up.
    void TearDown() override
    {
        for (engine::Node* built : m_pages) {
            built->release();
        }
        HeroSelectionTest::TearDown();
    }

    // Holds one reference per entry. Whatever is added must be retained exactly once, since
    // TearDown releases each entry once.
    std::vector<engine::Node*> m_pages;
};

TEST_F(MissionScreen, TheReachedChapterGivesThePagesAndTheJumpButtons)
{
    // The page count is the chapter number less 1000, so 1012 gives 12 pages. Buttons stand for
    // chapter 1 and then each full ten reached: 12 pages give "1" and "10", 25 add "20". They are
    // 70 apart and centred on 480, so n buttons start at 480 - 35 * (n - 1); three start at 410.
    const struct {
        const char* chapter;
        int pages;
        std::vector<std::string> labels;
        std::vector<float> xs;
    } cases[] = {
        {"1003", 3, {"1"}, {480}},
        {"1012", 12, {"1", "10"}, {445, 515}},
        {"1025", 25, {"1", "10", "20"}, {410, 480, 550}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chapter);
        MissionUI2* screen = open(c.chapter, "101");
        ASSERT_NE(screen, nullptr);
        Mission_Battle* tab = story(screen);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->numOfPages(tab->getPageLayer()), c.pages);
        const std::vector<engine::ui::Button*>& jumps = tab->getJumpButtons();
        ASSERT_EQ(jumps.size(), c.labels.size());
        for (size_t i = 0; i < jumps.size(); ++i) {
            // The caption is the first child of the button. Adding another child in front of it
            // would make this cast fail.
            auto* label = dynamic_cast<engine::ui::Label*>(jumps[i]->getChildren()[0]);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->getStringValue(), c.labels[i]);
            EXPECT_FLOAT_EQ(jumps[i]->getPositionX(), c.xs[i]);
            EXPECT_FLOAT_EQ(jumps[i]->getPositionY(), 10);
            EXPECT_EQ(jumps[i]->getTag(), static_cast<int>(i));
        }
        // The screen opens on the chapter reached last. Pages count from 0, so 12 pages open on
        // page 11.
        EXPECT_EQ(tab->getPageLayer()->getCurrentPage(), c.pages - 1);
        // UI 300 is removed so that the next row builds a new screen from its own saved chapter.
        close();
    }
}

TEST_F(MissionScreen, TheSecondJumpButtonGoesToTheTenthChapter)
{
    Mission_Battle* tab = story(open("1012", "101"));
    ASSERT_NE(tab, nullptr);
    // The screen opened on page 11. Going to page 0 first, and stepping until the layer has
    // settled, gives the jump a known start.
    tab->getPageLayer()->jumpToPage(0);
    m_engine.step(30);
    // Twelve chapters give two jump buttons, and index 1 is the one labelled "10". Chapter 10 is
    // page 9 counted from 0.
    tab->onClickJumpChapter(tab->getJumpButtons()[1], engine::ui::TOUCH_EVENT_ENDED);
    m_engine.step(30);
    EXPECT_EQ(tab->getPageLayer()->getCurrentPage(), 9);
}

TEST_F(MissionScreen, MissionButtonsFollowTheReachedMission)
{
    // With 101 reached, mission 102 has a node but its button is hidden and disabled, and the
    // marker sits on 101. Once 102 is reached both are shown and the marker moves on to 102,
    // leaving 101.
    const struct {
        const char* reached;
        bool shown102;
        bool marker101;
        bool marker102;
    } cases[] = {{"101", false, true, false}, {"102", true, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reached);
        Mission_Battle* tab = story(open("1001", c.reached));
        ASSERT_NE(tab, nullptr);
        engine::Node* built = page(tab);
        engine::Node* first = findNamed(built, "101");
        engine::Node* second = findNamed(built, "102");
        ASSERT_NE(first, nullptr);
        // Both nodes must exist in both rows: a mission not reached yet is hidden through its
        // children, not left out of the page.
        ASSERT_NE(second, nullptr);
        EXPECT_TRUE(first->getChildren()[0]->isVisible());
        EXPECT_EQ(second->getChildren()[0]->isVisible(), c.shown102);
        EXPECT_TRUE(missionButton(first)->isEnabled());
        EXPECT_EQ(missionButton(second)->isEnabled(), c.shown102);
        // Enabled and touch-enabled are separate flags of the button, so each is checked.
        EXPECT_EQ(missionButton(second)->isTouchEnabled(), c.shown102);
        EXPECT_EQ(first->getChildByTag(Mission_Battle::kMarkerTag) != nullptr, c.marker101);
        EXPECT_EQ(second->getChildByTag(Mission_Battle::kMarkerTag) != nullptr, c.marker102);
        close();
    }
}

// The sample chapter has more places than missions; here it gets more missions than places and a
// chest list of one item.
TEST_F(MissionScreen, AChapterWithGapsShowsWhatItHas)
{
    Mission_Battle* tab = story(open("1001", "101"));
    ASSERT_NE(tab, nullptr);
    // This is the object held in the tab's own chapter list, so the changes below reach the tab.
    // They have to come before page(tab), which builds the nodes from it.
    auto* chapter = static_cast<VZMissionChapterItemData*>(tab->getChapterList()->getArrayChapters()->objectAtIndex(0));
    std::vector<std::string> missions;
    // Twelve ids, 101 to 112. The page has ten places, so 110 is the last to get a node, while 111
    // and 112 are dropped.
    for (int k = 0; k < 12; ++k) {
        missions.push_back(std::to_string(101 + k));
    }
    chapter->setMissions(missions);
    chapter->setChests("101");
    engine::Node* built = page(tab);
    EXPECT_NE(findNamed(built, "110"), nullptr);
    EXPECT_EQ(findNamed(built, "111"), nullptr);
    // The screen set up its chest row when it opened, before the list was changed. Calling
    // pageChange for page 0 fills the row again: one chest shows the first image and hides the
    // second.
    tab->pageChange(tab->getPageLayer(), 0);
    engine::ui::Widget* root = tab->getRootWidget();
    EXPECT_TRUE(root->seekWidgetByName("lay_chest")->isVisible());
    EXPECT_TRUE(root->seekWidgetByName("img_chest_1")->isVisible());
    EXPECT_FALSE(root->seekWidgetByName("img_chest_2")->isVisible());
}

TEST_F(MissionScreen, AChosenMissionGoesToTheHeroSelection)
{
    Mission_Battle* tab = story(open("1001", "102"));
    ASSERT_NE(tab, nullptr);
    // Starts from another mission type, so the later check for 1 proves that the click itself set
    // it.
    hub->setCurrentMissionType(3);
    engine::Node* built = page(tab);
    // The handler is called directly with the button of mission 102; the steps after it let the
    // hero selection open.
    tab->onClickBattle(missionButton(findNamed(built, "102")), 0);
    m_engine.step(10);
    EXPECT_EQ(hub->getCurrentMissionType(), 1);
    EXPECT_EQ(hub->getCurrentMission(1), "102");
    ASSERT_NE(hub->getCurrentMissionData(), nullptr);
    EXPECT_EQ(hub->getCurrentMissionData()->getMissionID(), "102");
    ASSERT_NE(hub->getMissionSelectHeroData(), nullptr);
    // The line-up handed over holds two heroes here. The co-op test below expects the same step to
    // leave none.
    EXPECT_EQ(hub->getMissionSelectHeroData()->getDicHeros()->count(), 2u);
    EXPECT_TRUE(ui()->hasUIObject(11));
    // While the hero selection (UI 11) lies on top, the pages and the arrow button must not react
    // to touches meant for it.
    EXPECT_FALSE(tab->getPageLayer()->isTouchEnabled());
    EXPECT_FALSE(tab->getRootWidget()->seekWidgetByName("btn_left")->isTouchEnabled());

    // Closing the hero selection has to give the touches back, otherwise the mission screen would
    // stay dead.
    ui()->removeUIByID(11);
    m_engine.step(2);
    EXPECT_TRUE(tab->getPageLayer()->isTouchEnabled());
}

TEST_F(MissionScreen, ACoopGameEmptiesATwoHeroLineUp)
{
    // Set before the screen opens and the mission is clicked. The hand-over still creates the
    // selection data, but with an empty hero dictionary instead of the two heroes of an ordinary
    // game.
    m_coop = true;
    Mission_Battle* tab = story(open("1001", "102"));
    ASSERT_NE(tab, nullptr);
    tab->onClickBattle(missionButton(findNamed(page(tab), "101")), 0);
    ASSERT_NE(hub->getMissionSelectHeroData(), nullptr);
    EXPECT_EQ(hub->getMissionSelectHeroData()->getDicHeros()->count(), 0u);
}

TEST_F(MissionScreen, TheTabHostRemembersTheTabAndTheEndlessButtonIsGone)
{
    MissionUI2* screen = open("1001", "101");
    ASSERT_NE(screen, nullptr);
    // The endless button and its tip must be absent from the widget tree, not merely hidden.
    EXPECT_EQ(screen->getRootWidget()->seekWidgetByName("btn_endless"), nullptr);
    EXPECT_EQ(screen->getRootWidget()->seekWidgetByName("txt_endless_tip"), nullptr);
    ASSERT_EQ(screen->getTabAttach()->getLayerCount(), 2u);
    EXPECT_NE(dynamic_cast<Mission_Hero*>(screen->getTabAttach()->getLayer(1)), nullptr);
    // Selects the second tab, then closes and reopens the screen. The choice therefore has to be
    // kept outside the screen object for index 1 to come back.
    EXPECT_TRUE(screen->getTabAttach()->selectTab(1));
    close();
    screen = open("1001", "101");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getTabAttach()->getEnabledLayerIndex(), 1u);
}

} // namespace
