// The account server's answers to the arena's requests. Byte 0 picks the request the game sends
// (or a claim of the last period's reward), byte 1 the HTTP status of the answer, and the rest is
// its body, served by a loopback server the game is pointed at. One game runs for the whole
// process, with a signed-in player past the arena's unlock.
#include "engine/storage/UserDefault.h"
#include "game/common/FileHelpers.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/UserData.h"
#include "game/host/InterfaceManager.h"
#include "game/host/ServerSettings.h"
#include "game/modes/arena/ArenaManager.h"
#include "game/ui/screens/UIManager.h"
#include "tests/fuzz/support/FuzzGame.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/WorkerWait.h"

#include <cstdint>
#include <mutex>
#include <string>

namespace {

const int kStatuses[] = {200, 200, 200, 500, 404};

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

// The fuzz game with a signed-in player past the unlock, the arena switched on and pointed at the
// loopback server.
qvtest::HeadlessEngine& game()
{
    static qvtest::HeadlessEngine* engine = [] {
        qvtest::HeadlessEngine* headless = &qvfuzz::FuzzGame::shared().engine();
        server().server().Get(".*", [](const httplib::Request&, httplib::Response& response) {
            std::lock_guard<std::mutex> held(answer().lock);
            response.status = answer().status;
            response.set_content(answer().body, "application/json");
        });
        server().start();
        engine::UserDefault::getInstance()->setStringForKey(ServerSettings::kAccountKey,
                                                             "127.0.0.1:" + std::to_string(server().port()));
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
    qvfuzz::FuzzGame::shared().tidy();
    return 0;
}
