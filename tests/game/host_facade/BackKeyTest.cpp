#include "engine/assets/FileUtils.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "game/app/HookConnections.h"
#include "game/host/InterfaceManager.h"
#include "game/ui/UIManager.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

const int kBattleHud = 0;
const int kPause = 80;

bool isOpen(int id)
{
    return UIManager::shareManager()->getUiLayer()->getChildByTag(id) != nullptr;
}

// The back key in battle against the real screen registry: the press closes the pause screen when
// it is open and opens it otherwise, also after the pause screen was closed by its own button.
TEST(BackKeyTest, InBattleThePressFollowsThePauseScreen)
{
    qvtest::TempDir package;
    std::ofstream(package.file("menu.mp3")) << "mp3";
    engine::FileUtils::getInstance()->setPackageRoot(package.path());
    engine::FileUtils::getInstance()->setWritablePath(package.path());
    qvtest::HeadlessEngine engine;
    HookConnections::connectUI();
    UIManager* registry = UIManager::shareManager();
    engine.scene()->addChild(registry->getRootLayer(), 10, 2);
    registry->showUIById(kBattleHud, nullptr);
    ASSERT_TRUE(isOpen(kBattleHud));

    EXPECT_TRUE(InterfaceManager::OnClickBackKeyOne());
    EXPECT_TRUE(isOpen(kPause));
    EXPECT_TRUE(InterfaceManager::OnClickBackKeyOne());
    EXPECT_FALSE(isOpen(kPause));

    EXPECT_TRUE(InterfaceManager::OnClickBackKeyOne());
    registry->removeUIByID(kPause);
    EXPECT_TRUE(InterfaceManager::OnClickBackKeyOne());
    EXPECT_TRUE(isOpen(kPause)) << "the press after the screen's own close button opens it again";
}

} // namespace
