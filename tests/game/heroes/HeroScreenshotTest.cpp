// The hero screen drawn from the sample package: a PNG of it for a person to look at, and the
// named widgets found where their pictures are drawn.
#include "engine/scene/Scene.h"
#include "engine/widgets/Widget.h"
#include "game/data/DataManager.h"
#include "game/data/RoleData.h"
#include "game/data/UserData.h"
#include "game/heroes/HeroAttach.h"
#include "game/heroes/HeroAttachUI.h"
#include "game/heroes/HeroPack.h"
#include "game/ui/TabMultiplex.h"
#include "game/ui/VZGridView.h"
#include "engine/storage/UserDefault.h"
#include "engine/base/Array.h"
#include "game/data/BackPackData.h"
#include "game/data/DataCacheManager.h"
#include "game/data/ItemData.h"
#include "game/ui/Toast.h"
#include "game/ui/UIManager.h"
#include "tests/game/heroes/HeroesFixture.h"
#include "tests/support/PixelScene.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using qvtest::near;

// Sets up the package, the data and the two UI layers on a drawn scene, so that the tests can
// compare pixels. m_dir is declared before m_scene and therefore outlives it: the writable folder
// is still there while the scene is torn down.
class Screenshot : public ::testing::Test {
protected:
    Screenshot()
    {
        // The package and the writable folder must be set before the data hub is first asked for,
        // since it loads from them.
        herotest::usePackage(m_dir.path());
        DataManager::shareDataManager();
        m_scene.scene()->addChild(UIManager::shareManager()->getRootLayer(), 10, 2);
        // The higher z-order, 20 against 10, keeps toasts above the screens.
        m_scene.scene()->addChild(Toast::sharedToast()->getRootNode(), 20, 4);
    }

    // Draws the frame and keeps it as screenshots/NAME.png in the test's working directory.
    void shoot(const std::string& name)
    {
        m_scene.render();
        std::filesystem::create_directories("screenshots");
        // A failed assertion here leaves only shoot(); the calling test goes on.
        ASSERT_TRUE(m_scene.renderer().saveToPNG("screenshots/" + name + ".png"));
    }

    // The drawn colour at the centre of the named widget, offset by (dx, dy).
    qvtest::Rgb colourAt(engine::ui::Widget* root, const std::string& name, int dx = 0, int dy = 0)
    {
        engine::ui::Widget* widget = root->seekWidgetByName(name);
        // EXPECT rather than ASSERT, because a function that returns a value cannot use ASSERT. A
        // missing widget is reported by name, and the pixel is then read relative to the origin
        // instead of through a null pointer.
        EXPECT_NE(widget, nullptr) << name;
        const engine::Point at = widget ? widget->getWorldPosition() : engine::Point();
        // Reads the frame drawn last, so shoot() has to come before any colour check.
        return m_scene.at(static_cast<int>(at.x) + dx, static_cast<int>(at.y) + dy);
    }

    qvtest::TempDir m_dir;
    qvtest::PixelScene m_scene{960, 640};
};

TEST_F(Screenshot, HeroScreenShowsItsPanelTabsAndButtons)
{
    // The hero's values are set before the screen opens, so that it is built with them. Three
    // stars are what make star 1 lit and star 6 dark in the checks below.
    RoleData* role = DataManager::shareDataManager()->getUserData()->getRoleDataByID("1002");
    role->setLV(5);
    role->setStar(3);
    role->setExp(500);
    auto* wrapper = dynamic_cast<HeroAttachUI*>(UIManager::shareManager()->showUIById(HeroAttach::kUiId, nullptr));
    ASSERT_NE(wrapper, nullptr);
    m_scene.step(20);
    shoot("hero_screen");
    engine::ui::Widget* root = wrapper->getScreen()->getRootWidget();
    // Colours of the placeholder art (assets/recipes): buttons, portrait, stars, strip.
    EXPECT_TRUE(near(colourAt(root, "btn_upStar", 40, 0), {0xc0, 0x70, 0x30}, 8));
    EXPECT_TRUE(near(colourAt(root, "btn_close", 0, 18), {0xc0, 0x30, 0x30}, 8));
    EXPECT_TRUE(near(colourAt(root, "img_hero", 0, -80), {0x40, 0x60, 0xa0}, 8));
    EXPECT_TRUE(near(colourAt(root, "lay_star_1", 13, 13), {0xf0, 0xd0, 0x00}, 8));
    EXPECT_TRUE(near(colourAt(root, "lay_star_6", 13, 13), {0x50, 0x48, 0x40}, 8));
    // The point lies 80 pixels left of the bar's centre, in the part that the hero's experience
    // fills.
    EXPECT_TRUE(near(colourAt(root, "pro_exp", -80, 0), {0x40, 0xc0, 0x60}, 8));
    EXPECT_TRUE(near(colourAt(root, "btn_hero", -50, 0), {0x80, 0xa0, 0xe0}, 8));
    for (const char* tab : {"btn_equip", "btn_skill", "btn_pack"}) {
        const qvtest::Rgb colour = colourAt(root, tab, -45, 0);
        // Either of two colours will do, since a selected tab and an unselected one are drawn
        // differently and this test does not set which is open.
        EXPECT_TRUE(near(colour, {0x50, 0x58, 0x78}, 8) || near(colour, {0x80, 0x90, 0xc0}, 8)) << tab;
    }
}

TEST_F(Screenshot, BackpackShowsItsCellsAndSellButton)
{
    // The screen reads the stored tab when it opens, so tab 2, the backpack, has to be stored
    // before showUIById().
    engine::UserDefault::getInstance()->setIntegerForKey("HeroAttach_Tab", 2);
    BackPackData* pack = DataManager::shareDataManager()->getUserData()->getBackPackData();
    // One of each item; only 1101 gets a level, 3, and the others stay at 0. They go into the pack
    // before the screen opens so that its grid is filled from them.
    for (int id : {1201, 1103, 1101, 1102}) {
        ItemData* item = ItemData::create();
        item->initWith(DataCacheManager::shareManager()->getItemDataByID(id));
        item->setItemNum(1);
        item->setItemLV(id == 1101 ? 3 : 0);
        ASSERT_TRUE(pack->addItemData(item));
    }
    auto* wrapper = dynamic_cast<HeroAttachUI*>(UIManager::shareManager()->showUIById(HeroAttach::kUiId, nullptr));
    ASSERT_NE(wrapper, nullptr);
    m_scene.step(20);
    shoot("backpack");
    auto* page = dynamic_cast<HeroPack*>(wrapper->getScreen()->getTabs()->getLayer(2));
    ASSERT_NE(page, nullptr);
    // The page must be the one on the scene, not merely exist behind another tab, or the pixels
    // below would belong to something else.
    ASSERT_TRUE(page->isRunning());
    EXPECT_TRUE(near(colourAt(page->getRootWidget(), "btn_sell", 40, 0), {0x30, 0x70, 0xc0}, 8));
    // The first cell (top left of the grid) shows the blue sword's icon, the fifth an empty frame.
    VZGridView* grid = page->getIconGrid();
    // Samples a cell 20 units left of its origin. The point is converted through the cell's own
    // transform, so it follows the grid wherever the layout puts it.
    const auto cellColour = [&](int index) {
        engine::Node* cell = static_cast<engine::Node*>(grid->getArrayGridItems()->objectAtIndex(index));
        const engine::Point at = cell->convertToWorldSpace(engine::Point(-20, 0));
        return m_scene.at(static_cast<int>(at.x), static_cast<int>(at.y));
    };
    EXPECT_TRUE(near(cellColour(0), {0x60, 0x90, 0xff}, 8));
    EXPECT_TRUE(near(cellColour(5), {0x50, 0x48, 0x68}, 8));
}

} // namespace
