#include "tests/fuzz/support/FuzzGame.h"

#include "engine/assets/FileUtils.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "game/app/AppDelegate.h"
#include "game/app/HookConnections.h"
#include "game/common/Log.h"
#include "game/data/DataManager.h"
#include "game/ui/Toast.h"
#include "game/ui/UIManager.h"
#include "tests/fuzz/support/FuzzInput.h"
#include "tests/support/HeadlessEngine.h"

namespace qvfuzz {

namespace {

const unsigned int kMostToasts = 20;

} // namespace

qvtest::HeadlessEngine& FuzzGame::engine()
{
    static qvtest::HeadlessEngine* headless = [] {
        const std::string& scratch = FuzzInput::directory();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setPackageRoot(QV_PACKAGE_DIR);
        files->setWritablePath(scratch);
        files->setSearchPaths(AppDelegate::searchPaths());
        HookConnections::connectAll();
        engine::UserDefault::getInstance()->setIntegerForKey("USER_DEFUALT_KEY_USER_TYPE", 3);
        Log::sharedLog()->setLogLevel(4, 1);
        auto* made = new qvtest::HeadlessEngine();
        made->scene()->addChild(UIManager::shareManager()->getRootLayer(), 10, 2);
        made->scene()->addChild(Toast::sharedToast()->getRootNode(), 20, 4);
        DataManager::shareDataManager();
        return made;
    }();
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
