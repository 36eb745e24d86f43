// The hero selection and the buy-or-try alert drawn from the sample package: PNGs for a person to
// look at, and the named parts found where their pictures are drawn.
#include "engine/assets/FileUtils.h"
#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/ext/ControlButton.h"
#include "engine/ext/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/app/AppDelegate.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/MissionSelectHeroData.h"
#include "game/data/hub/UserData.h"
#include "game/data/hub/VZMissionData.h"
#include "game/heroes/selection/BuyRoleAlertUI.h"
#include "game/heroes/selection/MissionSelectRoleUI.h"
#include "game/heroes/selection/VZMissionSelectRoleItemPresenter.h"
#include "game/heroes/selection/VZMissionSelectRoleItemView.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/views/VZGridView.h"
#include "game/ui/views/VZTableView.h"
#include "tests/game/heroes/HeroesFixture.h"
#include "tests/support/PixelScene.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using qvtest::near;

// Draws the selection and the alert with a real renderer, saves each as a picture and samples its
// colours, so that wrong or missing art fails without a person looking. The constructor prepares
// the package, the scene layers, the mission and a one-hero line-up in the order the screen needs
// them. The test then opens the selection, checks it, and taps the locked hero to bring up the
// alert in the same scene. Frames are stepped after each opening and rendered in shoot before a
// colour is read.
class SelectionScreenshot : public ::testing::Test {
protected:
    SelectionScreenshot()
    {
        // The package comes first: the search paths, the hub's data and the mission loaded below
        // are all read from it.
        herotest::usePackage(m_dir.path());
        engine::FileUtils::getInstance()->setSearchPaths(AppDelegate::searchPaths());
        DataManager* hub = DataManager::shareDataManager();
        hub->getUserData()->setVirNumber(2, 1000, true);
        // The screens' layer goes in at order 10 and the toasts at 20, so a toast is drawn over an
        // open screen.
        m_scene.scene()->addChild(UIManager::shareManager()->getRootLayer(), 10, 2);
        m_scene.scene()->addChild(Toast::sharedToast()->getRootNode(), 20, 4);
        hub->setCurrentMissionType(1);
        hub->setCurrentMission("101", 1);
        VZMissionData* mission = VZMissionData::create();
        mission->initWith("101");
        hub->setCurrentMissionData(mission);
        // updateData saves the hub's selected heroes, so they are set before the line-up is
        // written.
        hub->setSelectRoles({"1002"});
        MissionSelectHeroData* lineUp = MissionSelectHeroData::create();
        lineUp->initWithMissionType(1);
        lineUp->updateData();
        // The second load reads back the line-up that was just saved; the first ran before 1002
        // was in it.
        lineUp->initWithMissionType(1);
        hub->setMissionSelectHeroData(lineUp);
    }

    // The scene is rendered here, so the colour checks that follow a call read the same frame as
    // the saved picture. The folder is relative to the working directory, and creating it again
    // does no harm.
    void shoot(const std::string& name)
    {
        m_scene.render();
        std::filesystem::create_directories("screenshots");
        ASSERT_TRUE(m_scene.renderer().saveToPNG("screenshots/" + name + ".png"));
    }

    // The drawn colour at the middle of the node, offset by (dx, dy).
    qvtest::Rgb colourAt(engine::Node* node, int dx = 0, int dy = 0)
    {
        // The middle is worked out in the node's own coordinates and then converted, so the node's
        // place and its parents' scaling are taken into account. The fractions are cut off to get
        // a pixel.
        const engine::Size size = node->getContentSize();
        const engine::Point at = node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
        return m_scene.at(static_cast<int>(at.x) + dx, static_cast<int>(at.y) + dy);
    }

    // The drawn colour just inside the node's lower right corner, clear of its caption.
    qvtest::Rgb cornerColour(engine::Node* node)
    {
        const engine::Size size = node->getContentSize();
        // The y axis points up, so a small y is near the lower edge: in a button of 100 by 40 the
        // sample lies at (94, 6).
        const engine::Point at = node->convertToWorldSpace(engine::Point(size.width - 6, 6));
        return m_scene.at(static_cast<int>(at.x), static_cast<int>(at.y));
    }

    // Gives nullptr for a hero who has no cell, so the caller asserts on the result before using
    // it.
    VZMissionSelectRoleItemView* cell(VZMissionSelectRoleView* view, const std::string& heroId)
    {
        for (engine::Ref* object : *view->getTableViewRoles()->getGridView()->getArrayGridItems()) {
            auto* cell = static_cast<VZMissionSelectRoleItemView*>(object);
            if (cell->getPresenter()->getRoleData()->getRoleID() == heroId) {
                return cell;
            }
        }
        return nullptr;
    }

    // Declared before the scene, so the folder is made first and removed last, after the scene
    // that draws from it is gone.
    qvtest::TempDir m_dir;
    qvtest::PixelScene m_scene{960, 640};
};

TEST_F(SelectionScreenshot, TheSelectionShowsItsListSlotsAndButtonsAndTheAlertItsQuestion)
{
    auto* ui = dynamic_cast<MissionSelectRoleUI*>(UIManager::shareManager()->showUIById(11, nullptr));
    ASSERT_NE(ui, nullptr);
    // The screen pops in and fills its list over several frames; sampling earlier would catch it
    // half open.
    m_scene.step(20);
    shoot("hero_selection");
    VZMissionSelectRoleView* view = ui->getScreen();
    // Colours of the placeholder art (assets/recipes/hero-selection.recipe); the heroes' pictures
    // show each hero's figure in its colour, the locked mage's its dim one.
    EXPECT_TRUE(near(cornerColour(view->getBtnSure()), {0x40, 0xa0, 0x40}, 8));
    // The two red buttons differ in shade, so swapped art for cancel and close would fail beyond
    // the tolerance of 8.
    EXPECT_TRUE(near(cornerColour(view->getBtnCancle()), {0xa0, 0x40, 0x40}, 8));
    EXPECT_TRUE(near(cornerColour(view->getBtnClose()), {0xc0, 0x30, 0x30}, 8));
    // Pixels are counted instead of sampling one point, since a figure covers only part of its
    // picture. Slot 1 must show the blue of hero 1002, the same colour that is looked for in his
    // cell.
    EXPECT_GT(m_scene.countNear(view->getSprSelectedIcon(1), {0x40, 0x60, 0xa0}, 8), 150);
    ASSERT_NE(cell(view, "1002"), nullptr);
    ASSERT_NE(cell(view, "1004"), nullptr);
    EXPECT_GT(m_scene.countNear(cell(view, "1002")->getBtnRole(), {0x40, 0x60, 0xa0}, 8), 100);
    EXPECT_GT(m_scene.countNear(cell(view, "1004")->getBtnRole(), {0x5a, 0x30, 0x40}, 8), 10);
    // The two checks belong together: the dim colour must be present and the full one absent, so a
    // bright picture with a few dark pixels does not pass.
    EXPECT_EQ(m_scene.countNear(cell(view, "1004")->getBtnRole(), {0xa0, 0x40, 0x60}, 8), 0) << "the locked mage is dim";
    EXPECT_TRUE(near(colourAt(cell(view, "1002")->getSprSelected(), 0, 15), {0x30, 0xd0, 0x40}, 8));

    engine::ControlButton* mage = cell(view, "1004")->getBtnRole();
    const engine::Point at = mage->convertToWorldSpace(
        engine::Point(mage->getContentSize().width / 2, mage->getContentSize().height / 2));
    engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
    // The tap goes straight to the dispatcher in world coordinates. Both calls use the touch id 1,
    // which makes them the beginning and the end of one touch.
    touches->touchBegan(1, at);
    touches->touchEnded(1, at);
    m_scene.step(20);
    auto* alert = dynamic_cast<BuyRoleAlertUI*>(UIManager::shareManager()->getUIObject(84));
    // If the tap missed the hero, no alert is open and the cast gives null, so the test stops
    // before it uses the screen.
    ASSERT_NE(alert, nullptr);
    shoot("buy_role_alert");
    VZBuyRoleAlertView* alertView = alert->getScreen();
    // The alert's buttons have colours of their own, so these checks cannot be met by the
    // selection's buttons behind it.
    EXPECT_TRUE(near(cornerColour(alertView->getBtnSure()), {0xc0, 0x70, 0x30}, 8));
    EXPECT_TRUE(near(cornerColour(alertView->getBtnCancle()), {0x30, 0x70, 0xc0}, 8));
    EXPECT_TRUE(near(colourAt(alertView->getBackGround(), 0, 100), {0x38, 0x40, 0x58}, 8));
}

} // namespace
