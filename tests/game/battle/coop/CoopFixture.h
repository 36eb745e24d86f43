#pragma once

#include "engine/core/NotificationCenter.h"
#include "game/app/HookConnections.h"
#include "game/battle/coop/BluetoothHelper.h"
#include "game/common/HostHooks.h"
#include "game/data/hub/MissionSelectHeroData.h"
#include "game/host/AppHooks.h"
#include "tests/game/heroes/HeroesFixture.h"

#include <string>
#include <vector>

namespace cooptest {

// The sample package's screens and save with the co-op link between this device and a recorded
// peer: what the link writes, the side this device is, the scene statuses it asks for and the link
// drops it asks for are kept instead of acted on. The sample save owns heroes 1002 and 1003.
class CoopTest : public herotest::HeroesTest {
protected:
    void SetUp() override
    {
        HeroesTest::SetUp();
        HookConnections::connectBattle();
        HostHooks& host = HostHooks::shared();
        host.isConnectHost = [this] { return m_host; };
        host.writeDataToConnect = [this](const std::string& text) { m_sent.push_back(text); };
        host.disAppConnect = [this] { ++m_drops; };
        AppHooks::shared().setGameStatus = [this](EnumGameSceneStatus status) { m_statuses.push_back(status); };
        link()->setConnectBluetooth(true);
    }

    static BluetoothHelper* link() { return BluetoothHelper::share(); }

    // A received text on this device as the given side.
    void receive(const std::string& text, bool asHost)
    {
        m_host = asHost;
        link()->receiveBluetoothData(text.c_str());
    }

    // Saves the line-up of a mission type as the hero selection does.
    void saveLineUpOfType(int type, const std::vector<std::string>& heroes)
    {
        MissionSelectHeroData* lineUp = MissionSelectHeroData::create();
        lineUp->initWithMissionType(type);
        hub->setSelectRoles(heroes);
        lineUp->updateData();
        hub->setSelectRoles({});
    }

    // Records the object of every post of the notification, retained until the test ends.
    template <typename T>
    void capture(const std::string& name, std::vector<T*>& into)
    {
        engine::NotificationCenter::getInstance()->addObserver(
            m_listener,
            [this, name, &into](engine::Ref* object) {
                m_posts.push_back(name);
                if (auto* typed = dynamic_cast<T*>(object)) {
                    into.push_back(typed);
                }
            },
            name, nullptr);
    }

    bool m_host = false;
    std::vector<std::string> m_sent;
    std::vector<EnumGameSceneStatus> m_statuses;
    int m_drops = 0;
};

} // namespace cooptest
