/*
 * Checks how a tabbed screen selects pages, stores the chosen index and hands data to its pages. A
 * recording page notes the callbacks and redraws it receives, and the fixture builds screens from
 * such pages and buttons on a headless scene. Selections go through the tab screen, and the tests
 * then compare the header index, button focus, page parent, stored setting and recorded calls.
 * Settings are written below a temporary directory set up by the fixture.
 */
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "engine/widgets/Button.h"
#include "game/ui/tabs/TabHeader.h"
#include "game/ui/tabs/TabLayer.h"
#include "game/ui/tabs/TabMultiplex.h"

#include "tests/support/HeadlessEngine.h"
#include "tests/support/TempDir.h"

#include "engine/assets/FileUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A page without a layout that can refuse to be selected and records its redraws and calls.
class Page : public TabLayer {
public:
    explicit Page(bool remember = true) : TabLayer("Page"), m_remember(remember) {}
    static Page* create(bool remember = true)
    {
        auto* page = new Page(remember);
        // init runs before the page is handed to the autorelease pool; the tab screen it is added
        // to then has to keep it alive.
        page->init();
        page->autorelease();
        return page;
    }
    bool checkSelectTab(engine::ui::Button*) override
    {
        // The question is recorded even when the answer is a refusal, so an empty list proves that
        // the page was not asked.
        calls.push_back("check");
        return allowSelect;
    }
    void onSelectTab(engine::ui::Button*, int) override { calls.push_back("select"); }
    void onUnselectTab(engine::ui::Button*, int) override { calls.push_back("unselect"); }
    // Answering false keeps the chosen index out of the settings.
    bool supportRember() override { return m_remember; }
    void refreshData(engine::Ref* data) override
    {
        // The base class handles the data first; the entry added afterwards is a bare pointer,
        // used for identity checks and not for ownership.
        TabLayer::refreshData(data);
        redraws.push_back(data);
    }

    bool allowSelect = true;
    std::vector<std::string> calls;
    std::vector<engine::Ref*> redraws;

private:
    bool m_remember;
};

class TabsTest : public ::testing::Test {
protected:
    TabsTest() { engine::FileUtils::getInstance()->setWritablePath(m_dir.path()); }

    // A tabbed screen of the name with n pages, on the scene.
    TabMultiplex* screen(const std::string& name, int n, bool remember = true)
    {
        TabMultiplex* tabs = TabMultiplex::create(name, false, nullptr);
        // The lists describe the newest screen, so after a second call the indices no longer reach
        // the pages of the first one.
        m_pages.clear();
        m_buttons.clear();
        for (int i = 0; i < n; ++i) {
            m_buttons.push_back(engine::ui::Button::create());
            m_pages.push_back(Page::create(remember));
            EXPECT_TRUE(tabs->addLayer(m_buttons.back(), m_pages.back()));
        }
        m_engine.scene()->addChild(tabs);
        return tabs;
    }
    // The default of -1 tells a key that was never written from a stored tab 0.
    static int stored(const char* key) { return engine::UserDefault::getInstance()->getIntegerForKey(key, -1); }

    // Members are built in declaration order and destroyed in reverse, so the directory exists
    // before the engine starts and outlives it.
    qvtest::TempDir m_dir;
    qvtest::HeadlessEngine m_engine;
    std::vector<Page*> m_pages;
    std::vector<engine::ui::Button*> m_buttons;
};

// The last tab chosen comes back on the next opening through the settings key of the screen; a
// stored index beyond the tabs falls back to tab 0.
TEST_F(TabsTest, RemembersTheLastTabUnderTheScreensKey)
{
    TabMultiplex* first = screen("Mission_Tab", 3);
    // Nothing is stored yet, so the selection starts at tab 0.
    first->selectLastTab();
    EXPECT_EQ(first->getTabHeader()->getSelectedIndex(), 0);
    EXPECT_TRUE(first->selectTab(2));
    EXPECT_EQ(stored("Mission_Tab"), 2);
    EXPECT_EQ(first->getEnabledLayerIndex(), 2u);
    EXPECT_EQ(m_pages[2]->getParent(), first);
    EXPECT_TRUE(m_buttons[2]->isFocused());
    EXPECT_FALSE(m_buttons[0]->isFocused());
    first->removeFromParent();

    // A new screen of the same name has no selection of its own; index 2 can come only from the
    // stored setting.
    TabMultiplex* again = screen("Mission_Tab", 3);
    again->selectLastTab();
    EXPECT_EQ(again->getTabHeader()->getSelectedIndex(), 2);
    EXPECT_EQ(stored("HeroAttach_Tab"), -1) << "each screen keeps its own key";

    // Two tabs allow the indices 0 and 1, so 7 is out of range.
    engine::UserDefault::getInstance()->setIntegerForKey("HeroAttach_Tab", 7);
    TabMultiplex* beyond = screen("HeroAttach_Tab", 2);
    beyond->selectLastTab();
    EXPECT_EQ(beyond->getTabHeader()->getSelectedIndex(), 0);
}

TEST_F(TabsTest, ARefusingPageKeepsThePreviousTabAndStoresNothing)
{
    TabMultiplex* tabs = screen("Mission_Tab", 2);
    tabs->selectTab(0);
    m_pages[1]->allowSelect = false;
    EXPECT_FALSE(tabs->selectTab(1));
    EXPECT_EQ(tabs->getTabHeader()->getSelectedIndex(), 0);
    EXPECT_EQ(tabs->getEnabledLayerIndex(), 0u);
    EXPECT_TRUE(m_buttons[0]->isFocused());
    EXPECT_FALSE(m_buttons[1]->isFocused());
    // The stored 0 comes from the first selection; the refused switch must not overwrite it with
    // 1.
    EXPECT_EQ(stored("Mission_Tab"), 0);

    // The first selection already left entries in the list, so it is emptied before the repeat is
    // checked.
    m_pages[0]->calls.clear();
    EXPECT_TRUE(tabs->selectTab(0));
    EXPECT_TRUE(m_pages[0]->calls.empty()) << "the selected tab asks nobody";
    // With two tabs, index 5 names no page and the selection fails without a fallback, unlike the
    // restoring of a stored index.
    EXPECT_FALSE(tabs->selectTab(5));
}

TEST_F(TabsTest, APageThatIsNotRememberedLeavesTheKeyAlone)
{
    TabMultiplex* tabs = screen("Mission_Tab", 2, false);
    tabs->selectTab(1);
    EXPECT_EQ(tabs->getEnabledLayerIndex(), 1u);
    EXPECT_EQ(stored("Mission_Tab"), -1);
}

TEST_F(TabsTest, TheSameButtonTwiceIsRefused)
{
    TabMultiplex* tabs = screen("Mission_Tab", 1);
    // The button identifies the tab, so a fresh page does not make the pair acceptable and the
    // count stays at 1.
    EXPECT_FALSE(tabs->addLayer(m_buttons[0], Page::create()));
    EXPECT_EQ(tabs->getLayerCount(), 1u);
}

// A page in the scene redraws at once; one off the scene when it next enters.
TEST_F(TabsTest, DataRedrawsPagesNowOrOnTheirNextEntry)
{
    TabMultiplex* tabs = screen("Mission_Tab", 2);
    tabs->selectTab(0);
    engine::Ref* data = engine::Node::create();
    tabs->updateData(data);
    // Comparing the whole list checks both the object received and that it caused exactly one
    // redraw.
    EXPECT_EQ(m_pages[0]->redraws, std::vector<engine::Ref*>{data});
    EXPECT_TRUE(m_pages[1]->redraws.empty());
    EXPECT_TRUE(m_pages[1]->isRefreshPending());
    // Selecting tab 1 puts its page on the scene, which delivers the pending data.
    tabs->selectTab(1);
    EXPECT_EQ(m_pages[1]->redraws, std::vector<engine::Ref*>{data});
    EXPECT_EQ(m_pages[1]->getObjData(), data);
}

} // namespace
