#include "engine/assets/FileUtils.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "game/app/HookConnections.h"
#include "game/data/CityHooks.h"
#include "game/data/hub/DataManager.h"
#include "game/host/InterfaceManager.h"
#include "game/ui/screens/UIManager.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>


namespace {

const int kBattleHud = 0;
const int kPause = 80;

bool isOpen(int id)
{
    return UIManager::shareManager()->getUiLayer()->getChildByTag(id) != nullptr;
}

// The back key in battle against the real screen registry: the press closes the pause screen when
// it is open and opens it otherwise, also after the pause screen was closed by its own button.
// The screen registry on a headless engine over the sample package with the battle HUD open.
class BackKeyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::FileUtils::getInstance()->setPackageRoot(QV_PACKAGE_DIR);
        engine::FileUtils::getInstance()->setWritablePath(m_writable.path());
        HookConnections::connectUI();
        m_engine.scene()->addChild(UIManager::shareManager()->getRootLayer(), 10, 2);
        UIManager::shareManager()->showUIById(kBattleHud, nullptr);
        ASSERT_TRUE(isOpen(kBattleHud));
    }

    qvtest::TempDir m_writable;
    qvtest::HeadlessEngine m_engine;
};

TEST_F(BackKeyTest, InBattleThePressFollowsThePauseScreen)
{
    UIManager* registry = UIManager::shareManager();

    EXPECT_TRUE(InterfaceManager::OnClickBackKeyOne());
    EXPECT_TRUE(isOpen(kPause));
    EXPECT_TRUE(InterfaceManager::OnClickBackKeyOne());
    EXPECT_FALSE(isOpen(kPause));

    EXPECT_TRUE(InterfaceManager::OnClickBackKeyOne());
    registry->removeUIByID(kPause);
    EXPECT_TRUE(InterfaceManager::OnClickBackKeyOne());
    EXPECT_TRUE(isOpen(kPause)) << "the press after the screen's own close button opens it again";
}

// A tower battle cannot be paused: the press is taken and opens nothing.
TEST_F(BackKeyTest, InATowerBattleThePressOpensNoPause)
{
    for (int type : {5, 6}) {
        DataManager::shareDataManager()->setCurrentMissionType(type);
        EXPECT_TRUE(InterfaceManager::OnClickBackKeyOne());
        EXPECT_FALSE(isOpen(kPause)) << "mission type " << type;
    }
    DataManager::shareDataManager()->setCurrentMissionType(1);
}

// Outside the towers the tutorial's switch decides: while it forbids pausing, the press is taken.
TEST_F(BackKeyTest, WhileTheTutorialForbidsPausingThePressOpensNoPause)
{
    CityHooks::shared().pausedGame = [] { return false; };
    EXPECT_TRUE(InterfaceManager::OnClickBackKeyOne());
    EXPECT_FALSE(isOpen(kPause));
    CityHooks::shared().pausedGame = [] { return true; };
}

} // namespace
