// The hero screen drawn from the sample package: a PNG of it for a person to look at, and the
// named widgets found where their pictures are drawn.
#include "engine/scene/Scene.h"
#include "engine/widgets/Widget.h"
#include "game/data/DataManager.h"
#include "game/data/RoleData.h"
#include "game/data/UserData.h"
#include "game/heroes/HeroAttach.h"
#include "game/heroes/HeroAttachUI.h"
#include "game/ui/Toast.h"
#include "game/ui/UIManager.h"
#include "tests/game/heroes/HeroesFixture.h"
#include "tests/support/PixelScene.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using qvtest::near;

class Screenshot : public ::testing::Test {
protected:
    Screenshot()
    {
        herotest::usePackage(m_dir.path());
        DataManager::shareDataManager();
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
        engine::ui::Widget* widget = root->seekWidgetByName(name);
        EXPECT_NE(widget, nullptr) << name;
        const engine::Point at = widget ? widget->getWorldPosition() : engine::Point();
        return m_scene.at(static_cast<int>(at.x) + dx, static_cast<int>(at.y) + dy);
    }

    qvtest::TempDir m_dir;
    qvtest::PixelScene m_scene{960, 640};
};

TEST_F(Screenshot, HeroScreenShowsItsPanelTabsAndButtons)
{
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
    EXPECT_TRUE(near(colourAt(root, "pro_exp", -80, 0), {0x40, 0xc0, 0x60}, 8));
    EXPECT_TRUE(near(colourAt(root, "btn_hero", -50, 0), {0x80, 0xa0, 0xe0}, 8));
    for (const char* tab : {"btn_equip", "btn_skill", "btn_pack"}) {
        const qvtest::Rgb colour = colourAt(root, tab, -45, 0);
        EXPECT_TRUE(near(colour, {0x50, 0x58, 0x78}, 8) || near(colour, {0x80, 0x90, 0xc0}, 8)) << tab;
    }
}

} // namespace
