/*
 * Builds a co-op battle without a real peer, plays messages into it and takes it down again. The
 * link state goes into the process-wide HostHooks and BluetoothHelper before the mission is
 * created, so each new battle overwrites what the last one left there.
 */
#include "tests/fuzz/support/CoopBattle.h"

#include "engine/scene/Scene.h"
#include "game/battle/coop/BluetoothHelper.h"
#include "game/battle/VZMission.h"
#include "game/battle/VZMissionManager.h"
#include "game/common/HostHooks.h"
#include "game/data/hub/DataManager.h"
#include "game/ui/screens/UIManager.h"
#include "tests/fuzz/support/FuzzGame.h"
#include "tests/support/HeadlessEngine.h"

#include <string>

namespace qvfuzz {

namespace {

const int kLoadingStatusBluetooth = 4;

void linkAs(bool host, bool started)
{
    HostHooks& hooks = HostHooks::shared();
    hooks.isConnectHost = [host] { return host; };
    hooks.writeDataToConnect = [](const std::string&) {};
    hooks.disAppConnect = [] {};
    BluetoothHelper* link = BluetoothHelper::share();
    link->setConnectBluetooth(true);
    link->setClientStart(false);
    // True only for a host that has not started; a client, or a battle that starts at once, gets
    // false.
    link->setBlueHostLoadComplete(host && !started);
}

} // namespace

CoopBattle::CoopBattle(bool host, bool started)
{
    FuzzGame& game = FuzzGame::shared();
    linkAs(host, started);
    DataManager* hub = DataManager::shareDataManager();
    hub->setCurrentMissionType(1);
    hub->setCurrentMission("101", -1);
    hub->setSelectRoles({"1002", "1003"});
    m_mission = VZMission::create();
    // This reference is given back by release() in the destructor, so m_mission outlives its
    // removal from the scene.
    m_mission->retain();
    game.engine().scene()->addChild(m_mission);
    m_mission->initWithID("101", kLoadingStatusBluetooth);
    if (started && host) {
        m_mission->startMission();
    } else if (started) {
        m_mission->startBleutoothMission();
    }
}

CoopBattle::~CoopBattle()
{
    m_mission->getMissionManager()->exitMission();
    UIManager::shareManager()->removeAllUIObjects();
    m_mission->removeFromParentAndCleanup(true);
    m_mission->release();
    FuzzGame::shared().engine().step(1);
}

void CoopBattle::feed(const uint8_t* data, size_t size, int frames)
{
    std::string line;
    // The end of the data closes a line too: "a\nb" gives two messages, "a\n" gives "a" and an
    // empty one, and no bytes at all give one empty message.
    for (size_t i = 0; i <= size; ++i) {
        if (i < size && data[i] != '\n') {
            line += static_cast<char>(data[i]);
            continue;
        }
        BluetoothHelper::share()->receiveBluetoothData(line.c_str());
        FuzzGame::shared().engine().step(frames);
        line.clear();
    }
}

} // namespace qvfuzz
