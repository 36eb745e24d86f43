// The account server's answers to the arena's requests. Byte 0 picks the request the game sends
// (or a claim of the last period's reward), byte 1 the HTTP status of the answer, and the rest is
// its body, served by a loopback server the game is pointed at. One game runs for the whole
// process, with a signed-in player past the arena's unlock.
#include "engine/assets/FileUtils.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "game/app/AppDelegate.h"
#include "game/app/HookConnections.h"
#include "game/common/FileHelpers.h"
#include "game/common/Log.h"
#include "game/data/DataManager.h"
#include "game/data/UserData.h"
#include "game/host/InterfaceManager.h"
#include "game/host/ServerSettings.h"
#include "game/modes/ArenaManager.h"
#include "game/ui/Toast.h"
#include "game/ui/UIManager.h"
#include "tests/fuzz/support/FuzzInput.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/WorkerWait.h"

#include <cstdint>
#include <mutex>
#include <string>

namespace {

const int kStatuses[] = {200, 200, 200, 500, 404};
const size_t kMostToasts = 20;

// The answer every request of the next input gets.
struct Answer {
    std::mutex lock;
    int status = 200;
    std::string body;
};

Answer& answer()
{
    static Answer current;
    return current;
}

qvtest::LoopbackServer& server()
{
    static qvtest::LoopbackServer loopback;
    return loopback;
}

// The package's game with every hook connected, the registry and toasts on a headless scene, a
// signed-in player past the unlock, the arena switched on and pointed at the loopback server.
qvtest::HeadlessEngine& game()
{
    static qvtest::HeadlessEngine* engine = [] {
        const std::string& scratch = qvfuzz::FuzzInput::directory();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setPackageRoot(QV_PACKAGE_DIR);
        files->setWritablePath(scratch);
        files->setSearchPaths(AppDelegate::searchPaths());
        server().server().Get(".*", [](const httplib::Request&, httplib::Response& response) {
            std::lock_guard<std::mutex> held(answer().lock);
            response.status = answer().status;
            response.set_content(answer().body, "application/json");
        });
        server().start();
        HookConnections::connectAll();
        engine::UserDefault* settings = engine::UserDefault::getInstance();
        settings->setIntegerForKey("USER_DEFUALT_KEY_USER_TYPE", 3);
        settings->setStringForKey(ServerSettings::kAccountKey, "127.0.0.1:" + std::to_string(server().port()));
        Log::sharedLog()->setLogLevel(4, 1);
        auto* headless = new qvtest::HeadlessEngine();
        headless->scene()->addChild(UIManager::shareManager()->getRootLayer(), 10, 2);
        headless->scene()->addChild(Toast::sharedToast()->getRootNode(), 20, 4);
        DataManager::shareDataManager()->getUserData()->setMission("4026", 1);
        saveStringToFile("Arena_IsOpen", "true");
        InterfaceManager::loginSucc(true, "{\"token\":\"t\",\"unid\":\"fuzz\",\"nick_name\":\"F\"}");
        return headless;
    }();
    return *engine;
}

void request(unsigned int choice)
{
    ArenaManager* arena = ArenaManager::getInstance();
    switch (choice % 8) {
    case 0:
        arena->startArenaMain();
        break;
    case 1:
        arena->startArenaMatching(choice & 8);
        break;
    case 2:
        arena->getArenaRankData(static_cast<int>(choice / 8 % 3) + 1);
        break;
    case 3:
        arena->startArenaBattle(choice & 8);
        break;
    case 4:
        arena->arenaBattleResult(static_cast<int>(choice / 8 % 3) + 1);
        break;
    case 5:
        arena->firstCollectData(true);
        break;
    case 6:
        DataManager::shareDataManager()->addReward(arena->getRewardList());
        break;
    default:
        UIManager::shareManager()->removeAllUiByMain();
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) {
        return 0;
    }
    qvtest::HeadlessEngine& engine = game();
    {
        std::lock_guard<std::mutex> held(answer().lock);
        answer().status = kStatuses[data[1] % 5];
        answer().body.assign(reinterpret_cast<const char*>(data + 2), size - 2);
    }
    request(data[0]);
    qvtest::stepUntilAnswered(engine, [] { return ArenaManager::getInstance()->pendingRequestCount() == 0; });
    engine::Node* banners = Toast::sharedToast()->getRootNode();
    if (banners->getChildrenCount() > kMostToasts) {
        banners->removeAllChildren();
    }
    qvfuzz::FuzzInput::done();
    return 0;
}
