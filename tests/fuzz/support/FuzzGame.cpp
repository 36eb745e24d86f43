/*
 * Builds one game for the process and hands out its engine, with the UI and toast roots placed on
 * the running scene. Both objects are created on first use and never deleted, so no destructor of
 * theirs runs at exit.
 */
#include "tests/fuzz/support/FuzzGame.h"

#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/app/HookConnections.h"
#include "game/common/Log.h"
#include "game/data/hub/DataManager.h"
#include "game/host/AppHooks.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"
#include "tests/fuzz/support/FuzzInput.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/SampleGame.h"

namespace qvfuzz {

namespace {

const unsigned int kMostToasts = 20;

} // namespace

FuzzGame& FuzzGame::shared()
{
    static FuzzGame* game = new FuzzGame();
    return *game;
}

FuzzGame::FuzzGame()
{
    qvtest::prepareSampleGame(FuzzInput::directory());
    HookConnections::connectHost();
    // Set after connectHost(), so that this empty hook is the one left in place.
    AppHooks::shared().setGameStatus = [](EnumGameSceneStatus) {};
    Log::sharedLog()->setLogLevel(4, 1);
    DataManager::shareDataManager();
    engine().scene()->addChild(UIManager::shareManager()->getRootLayer(), 10, 2);
    engine().scene()->addChild(Toast::sharedToast()->getRootNode(), 20, 4);
}

qvtest::HeadlessEngine& FuzzGame::engine()
{
    // The constructor calls engine() while shared() is still initialising its own static, so the
    // engine has a separate one here.
    static qvtest::HeadlessEngine* headless = new qvtest::HeadlessEngine();
    return *headless;
}

void FuzzGame::tidy()
{
    engine::Node* banners = Toast::sharedToast()->getRootNode();
    if (banners->getChildrenCount() > kMostToasts) {
        banners->removeAllChildren();
    }
    FuzzInput::done();
}

} // namespace qvfuzz
