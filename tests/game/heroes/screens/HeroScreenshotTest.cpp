// The hero screen drawn from the sample package: a PNG of it for a person to look at, and the
// named widgets found where their pictures are drawn.
#include "engine/assets/SpriteFrameCache.h"
#include "engine/ext/ControlButton.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Widget.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/RoleData.h"
#include "game/data/hub/UserData.h"
#include "game/heroes/screens/HeroAttach.h"
#include "game/heroes/screens/HeroAttachUI.h"
#include "game/heroes/screens/HeroEquip2.h"
#include "game/heroes/screens/HeroEquipList.h"
#include "game/heroes/screens/HeroEquipPageItem2.h"
#include "game/heroes/screens/HeroPack.h"
#include "game/heroes/screens/VZItemDataInfoUpView.h"
#include "game/heroes/screens/VZItemDataInfoView.h"
#include "game/ui/tabs/TabMultiplex.h"
#include "game/ui/views/VZGridView.h"
#include "game/ui/views/VZPageLayer.h"
#include "engine/storage/UserDefault.h"
#include "engine/base/Array.h"
#include "game/data/hub/BackPackData.h"
#include "game/data/hub/BackPackItemData.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/tables/ItemData.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"
#include "tests/game/heroes/HeroesFixture.h"
#include "tests/support/PixelScene.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using qvtest::near;

// Draws real frames at 960 x 640 and reads pixels back. Tests set up the save, open a screen, step
// until it has settled, call shoot() and only then compare colours.
class Screenshot : public ::testing::Test {
protected:
    Screenshot()
    {
        // The package is put in place before the data manager is first asked for, so that its
        // tables and save come from the sample data.
        herotest::usePackage(m_dir.path());
        DataManager::shareDataManager();
        // The UI and toast roots are hung on this test's scene; what the managers show would
        // otherwise not be part of the drawn frame.
        m_scene.scene()->addChild(UIManager::shareManager()->getRootLayer(), 10, 2);
        m_scene.scene()->addChild(Toast::sharedToast()->getRootNode(), 20, 4);
    }

    // Draws the frame and keeps it as screenshots/NAME.png in the test's working directory.
    void shoot(const std::string& name)
    {
        m_scene.render();
        std::filesystem::create_directories("screenshots");
        ASSERT_TRUE(m_scene.renderer().saveToPNG("screenshots/" + name + ".png"));
    }

    // The drawn colour at the centre of the named widget, offset by (dx, dy).
    qvtest::Rgb colourAt(engine::ui::Widget* root, const std::string& name, int dx = 0, int dy = 0)
    {
        // A missing widget is reported by name and a default point is read instead, so the test
        // goes on to its other checks without using a null pointer.
        engine::ui::Widget* widget = root->seekWidgetByName(name);
        EXPECT_NE(widget, nullptr) << name;
        const engine::Point at = widget ? widget->getWorldPosition() : engine::Point();
        return m_scene.at(static_cast<int>(at.x) + dx, static_cast<int>(at.y) + dy);
    }

    // Members are destroyed in reverse order, so the scene goes first and the directory with the
    // package outlives it.
    qvtest::TempDir m_dir;
    qvtest::PixelScene m_scene{960, 640};
};

TEST_F(Screenshot, HeroScreenShowsItsPanelTabsAndButtons)
{
    // Changed before the screen opens, so the first drawing already shows level 5 with three
    // stars.
    RoleData* role = DataManager::shareDataManager()->getUserData()->getRoleDataByID("1002");
    role->setLV(5);
    role->setStar(3);
    role->setExp(500);
    auto* wrapper = dynamic_cast<HeroAttachUI*>(UIManager::shareManager()->showUIById(HeroAttach::kUiId, nullptr));
    ASSERT_NE(wrapper, nullptr);
    m_scene.step(20);
    shoot("hero_screen");
    engine::ui::Widget* root = wrapper->getScreen()->getRootWidget();
    // Colours of the placeholder art (assets/recipes): buttons, portrait, stars, strip. The
    // hero's picture and its tab show the hero figure in its colour.
    EXPECT_TRUE(near(colourAt(root, "btn_upStar", 40, 0), {0xc0, 0x70, 0x30}, 8));
    EXPECT_TRUE(near(colourAt(root, "btn_close", 0, 18), {0xc0, 0x30, 0x30}, 8));
    // A figure has an irregular outline, so matching pixels are counted over the whole widget
    // instead of trusting one spot.
    EXPECT_GT(m_scene.countNear(root->seekWidgetByName("img_hero"), {0x40, 0x60, 0xa0}, 8), 1000);
    // With three stars, the first is drawn filled and the sixth empty. Checking one of each shows
    // that the star count reaches the picture.
    EXPECT_TRUE(near(colourAt(root, "lay_star_1", 13, 13), {0xf0, 0xd0, 0x00}, 8));
    EXPECT_TRUE(near(colourAt(root, "lay_star_6", 13, 13), {0x50, 0x48, 0x40}, 8));
    // 80 pixels left of the centre lies in the filled part of the bar at 500 experience.
    EXPECT_TRUE(near(colourAt(root, "pro_exp", -80, 0), {0x40, 0xc0, 0x60}, 8));
    EXPECT_GT(m_scene.countNear(root->seekWidgetByName("btn_hero"), {0x80, 0xa0, 0xe0}, 8), 60);
    for (const char* tab : {"btn_equip", "btn_skill", "btn_pack"}) {
        const qvtest::Rgb colour = colourAt(root, tab, -45, 0);
        // Either of two colours passes, so this shows that each tab is drawn in its place but not
        // which one is open.
        EXPECT_TRUE(near(colour, {0x50, 0x58, 0x78}, 8) || near(colour, {0x80, 0x90, 0xc0}, 8)) << tab;
    }
}

TEST_F(Screenshot, BackpackShowsItsCellsAndSellButton)
{
    // The stored tab number is read when the screen opens, so it is set first. Number 2 is the
    // backpack, the same index getLayer() is asked for below.
    engine::UserDefault::getInstance()->setIntegerForKey("HeroAttach_Tab", 2);
    BackPackData* pack = DataManager::shareDataManager()->getUserData()->getBackPackData();
    for (int id : {1201, 1103, 1101, 1102}) {
        ItemData* item = ItemData::create();
        // Each item is a new object filled from the table's entry. Count and level are then set on
        // that new object, not on the shared entry.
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
    // Having the layer is not enough: it must be running on the stage, or the pixels below would
    // belong to another tab.
    ASSERT_TRUE(page->isRunning());
    EXPECT_TRUE(near(colourAt(page->getRootWidget(), "btn_sell", 40, 0), {0x30, 0x70, 0xc0}, 8));
    // The first cell (top left of the grid) shows the blue sword's icon, the fifth an empty frame.
    VZGridView* grid = page->getIconGrid();
    // The cell's origin in stage coordinates. The box of 32 pixels to each side below treats it as
    // the cell's middle.
    const auto cellAt = [&](int index) {
        return static_cast<engine::Node*>(grid->getArrayGridItems()->objectAtIndex(index))
            ->convertToWorldSpace(engine::Point(0, 0));
    };
    const auto cellColour = [&](int index) {
        const engine::Point at = cellAt(index) + engine::Point(-20, 0);
        return m_scene.at(static_cast<int>(at.x), static_cast<int>(at.y));
    };
    const engine::Point first = cellAt(0);
    // Counts blue pixels in the 64 x 64 box around the first cell. The icon covers only part of
    // the box, so a count above 120 is asked for and not a full area.
    const int blue = m_scene.count(static_cast<int>(first.x) - 32, static_cast<int>(first.y) - 32,
        static_cast<int>(first.x) + 32, static_cast<int>(first.y) + 32,
        [](const qvtest::Rgb& c) { return near(c, {0x60, 0x90, 0xff}, 8); });
    EXPECT_GT(blue, 120);
    // Four items were added, so index 5 lies past the filled cells and shows the bare frame.
    EXPECT_TRUE(near(cellColour(5), {0x50, 0x48, 0x68}, 8));
}

TEST_F(Screenshot, EquipmentPageShowsItsSlotsAndArrows)
{
    engine::UserDefault::getInstance()->setIntegerForKey("HeroAttach_Tab", 0);
    UserData* save = DataManager::shareDataManager()->getUserData();
    // Both heroes get level 12, so each has the second page unlocked and the tab opens there.
    save->getRoleDataByID("1002")->setLV(12);
    save->getRoleDataByID("1003")->setLV(12);
    BackPackData* pack = save->getBackPackData();
    for (int id : {1101, 1102}) {
        ItemData* item = ItemData::create();
        item->initWith(DataCacheManager::shareManager()->getItemDataByID(id));
        item->setItemNum(1);
        // 1102 gets level 10, its cap, so its slot shows the full mark. 1101 at level 3 still
        // shows the upgrade button.
        item->setItemLV(id == 1101 ? 3 : 10);
        ASSERT_TRUE(pack->addItemData(item));
    }
    for (const auto& element : *pack->getDicPackItems()) {
        auto* row = static_cast<BackPackItemData*>(element.getObject());
        // Slots 0 and 2 are filled and slot 1 is left free, which gives the checks below a worn, a
        // full and an empty slot on one page.
        ASSERT_TRUE(pack->equip(row, "1002", row->getItemID() == 1101 ? 0 : 2, true));
    }
    // Picks the hero who wears the items; with another one selected the slots would be empty.
    engine::UserDefault::getInstance()->setStringForKey("HERO_INFO_SEL_ID", "1002");
    auto* wrapper = dynamic_cast<HeroAttachUI*>(UIManager::shareManager()->showUIById(HeroAttach::kUiId, nullptr));
    ASSERT_NE(wrapper, nullptr);
    m_scene.step(20);
    auto* tab = dynamic_cast<HeroEquip2*>(wrapper->getScreen()->getTabs()->getLayer(0));
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->isRunning());
    // Level 12: two pages, the two-star one shown first; the one-star page holds the items.
    tab->onBtnLeftEvent(nullptr, engine::ui::TOUCH_EVENT_ENDED);
    m_scene.step(20);
    // The page must have arrived before the picture is taken, otherwise the slots would be read
    // from the wrong page.
    ASSERT_EQ(tab->getCurrentPage(), 0);
    shoot("equipment");
    EXPECT_TRUE(near(colourAt(tab->getRootWidget(), "btn_right", -10, -24), {0xc0, 0xa0, 0x40}, 8));
    HeroEquipPageItem2* page = nullptr;
    for (engine::Node* child : tab->getPageLayer()->getContainer()->getChildren()) {
        auto* candidate = dynamic_cast<HeroEquipPageItem2*>(child);
        // Keeps the match found so far when a later child is no page or has another index. The
        // result stays null if page 0 is missing, which the assertion below catches.
        page = candidate && candidate->getPageIndex() == 0 ? candidate : page;
    }
    ASSERT_NE(page, nullptr);
    // Reads a pixel at (dx, dy) inside a named child, in that child's own coordinates. The name is
    // looked up in whichever layer is visible, so it must exist there: "img_full" for a worn slot,
    // "img_bg" for an empty one.
    const auto drawnAt = [&](int slot, const char* name, float dx, float dy) {
        engine::Node* cell = static_cast<engine::Node*>(page->getGrid()->getArrayGridItems()->objectAtIndex(slot));
        engine::Node* layer = cell->getChildByName("lay_equip")->isVisible() ? cell->getChildByName("lay_equip")
                                                                              : cell->getChildByName("lay_empty");
        const engine::Point at = layer->getChildByName(name)->convertToWorldSpace(engine::Point(dx, dy));
        return m_scene.at(static_cast<int>(at.x), static_cast<int>(at.y));
    };
    // The sword's icon, the upgrade button beside it, the full mark of the armour, an empty slot.
    engine::Node* cell = static_cast<engine::Node*>(page->getGrid()->getArrayGridItems()->objectAtIndex(0));
    EXPECT_GT(m_scene.countNear(cell->getChildByName("lay_equip")->getChildByName("img_equip"), {0xa0, 0xa0, 0xa0}, 8),
        60);
    EXPECT_TRUE(near(drawnAt(0, "btn_up_lv", 6, 6), {0x30, 0x70, 0xc0}, 8));
    EXPECT_TRUE(near(drawnAt(2, "img_full", 4, 4), {0x5a, 0x5a, 0x5a}, 8));
    EXPECT_TRUE(near(drawnAt(1, "img_bg", 6, 6), {0x3a, 0x32, 0x50}, 8));

    // The list of the one-star items over it, opened on the empty slot.
    ItemData* spare = ItemData::create();
    spare->initWith(DataCacheManager::shareManager()->getItemDataByID(1102));
    spare->setItemNum(1);
    ASSERT_TRUE(pack->addItemData(spare));
    engine::Node* empty = static_cast<engine::Node*>(page->getGrid()->getArrayGridItems()->objectAtIndex(1));
    // Calls the slot's handler directly with the empty layer's touch area as sender, the node a
    // real touch would pass.
    page->onAddEquip(empty->getChildByName("lay_empty")->getChildByName("lay_touch"), engine::ControlEventTouchUpInside);
    m_scene.step(20);
    shoot("equipment_list");
    auto* list = screenOf<HeroEquipList>(UIManager::shareManager()->getUIObject(HeroEquipList::kUiId));
    ASSERT_NE(list, nullptr);
    // Either of two colours passes, so this shows that the button is drawn there, not whether it
    // can be pressed.
    EXPECT_TRUE(near(colourAt(list->getRootWidget(), "btn_down", -50, -20), {0x30, 0x70, 0xc0}, 8) ||
                near(colourAt(list->getRootWidget(), "btn_down", -50, -20), {0x50, 0x50, 0x50}, 8));
}

TEST_F(Screenshot, ItemPreviewShowsTheItemAndItsCloseButton)
{
    // The game's item icons, which the hero screens' layouts load.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("hero/hero_items.plist");
    VZItemDataInfoView* view = VZItemDataInfoView::showItem(1101, 2, nullptr);
    ASSERT_NE(view, nullptr);
    m_scene.step(10);
    shoot("item_preview");
    // Takes the node itself and not a name, since the preview hands out its parts through getters.
    // The offset is in the node's own coordinates, so (6, 6) lies just inside the corner of the
    // background.
    const auto drawnAt = [&](engine::Node* node, float dx, float dy) {
        const engine::Point at = node->convertToWorldSpace(engine::Point(dx, dy));
        return m_scene.at(static_cast<int>(at.x), static_cast<int>(at.y));
    };
    EXPECT_TRUE(near(drawnAt(view->getBackGround(), 6, 6), {0x24, 0x1e, 0x34}, 8));
    // The icon is counted over its whole area because its outline leaves gaps where the background
    // shows.
    EXPECT_GT(m_scene.countNear(view->getItemInfoUp()->getSprItem(), {0xa0, 0xa0, 0xa0}, 8), 120);
    EXPECT_TRUE(near(drawnAt(view->getItemInfoUp()->getBtnClose(), 4, 4), {0xc0, 0x30, 0x30}, 8));
}

} // namespace
