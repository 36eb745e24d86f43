#include "tests/fuzz/support/FuzzGame.h"

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "game/data/DataManager.h"
#include "game/host/AppHooks.h"
#include "game/ui/Toast.h"
#include "game/ui/UIManager.h"
#include "tests/fuzz/support/FuzzInput.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/SampleGame.h"

namespace qvfuzz {

namespace {

qvtest::HeadlessEngine& headless()
{
    static qvtest::HeadlessEngine* engine = new qvtest::HeadlessEngine();
    return *engine;
}

} // namespace

FuzzGame& FuzzGame::shared()
{
    static FuzzGame* game = new FuzzGame();
    return *game;
}

FuzzGame::FuzzGame()
{
    qvtest::prepareSampleGame(FuzzInput::directory());
    AppHooks::shared().setGameStatus = [](EnumGameSceneStatus) {};
    DataManager::shareDataManager();
    scene()->addChild(UIManager::shareManager()->getRootLayer(), 10, 2);
    scene()->addChild(Toast::sharedToast()->getRootNode(), 20, 4);
}

engine::Scene* FuzzGame::scene() const
{
    return headless().scene();
}

void FuzzGame::step(int frames)
{
    headless().step(frames);
}

} // namespace qvfuzz
